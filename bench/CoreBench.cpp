// Number text against the C library on the same values, and one full length conversion.
#include "core/Conversions.h"
#include "core/FactorTables.h"
#include "core/NumberText.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Must stay a power of two: the loops pick an entry with i & (valueCount - 1), so index 2047 is
// followed by 2048 & 2047, which is 0.
constexpr std::size_t valueCount = 2048;

// What a pupil types: short decimals of every size.
const std::vector<std::string> typed{"1",   "2",    "0.5",   "36.6", "100",  "7",      "12.5",
                                     "0.7", "1e15", "0.001", "-40",  "98.6", "1234.5", "3"};

// The values conversions write: every typed value times every factor of the tables.
const std::vector<double>& values() {
    // Built on the first call and shared from then on, so every benchmark that reads it sees the
    // same values in the same order.
    static const std::vector<double> all = [] {
        std::vector<double> out;
        for (const auto& text : typed) {
            const double value = quenlor::leadingNumber(text, quenlor::pointLocale);
            for (const auto* table : {&quenlor::lengthFactors}) {
                for (const auto& row : *table) {
                    for (const auto& factor : row) {
                        // An entry without a factor keeps the typed value as it is, so such values
                        // appear in the mix too.
                        out.push_back(factor ? value * *factor : value);
                    }
                }
            }
            for (const auto& row : quenlor::massFactors) {
                for (const auto& factor : row) {
                    out.push_back(factor ? value * *factor : value);
                }
            }
        }
        // A power-of-two count, so that picking the next value costs no division.
        std::vector<double> cycled(valueCount);
        // Repeats the products from the start until the table is full; if there are more than
        // valueCount, the rest are left out. The list must not be empty, as its size is the
        // divisor.
        for (std::size_t i = 0; i < valueCount; ++i) {
            cycled[i] = out[i % out.size()];
        }
        return cycled;
    }();
    return all;
}

// The same values as text, entry by entry, so that both parsing benchmarks read what numberText
// writes.
const std::vector<std::string>& texts() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> out;
        for (const double value : values()) {
            out.push_back(quenlor::numberText(value, quenlor::pointLocale));
        }
        return out;
    }();
    return all;
}

void numberText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        // The qualified name matters: unqualified, it would mean this benchmark function.
        // DoNotOptimize keeps the compiler from dropping a result nobody reads.
        benchmark::DoNotOptimize(
            quenlor::numberText(values()[i++ & (valueCount - 1)], quenlor::pointLocale));
    }
}

void snprintfG15(benchmark::State& state) {
    std::size_t i = 0;
    char buffer[40];
    for (auto _ : state) {
        // Fifteen significant digits, as in the to_chars benchmark; the longest results, such as
        // -1.23456789012345E-308 with its 22 characters, fit the buffer.
        std::snprintf(buffer, sizeof buffer, "%.15G", values()[i++ & (valueCount - 1)]);
        benchmark::DoNotOptimize(buffer);
    }
}

// The floor: the digit conversion alone, with no layout and no string.
void bareToChars(benchmark::State& state) {
    std::size_t i = 0;
    char buffer[40];
    for (auto _ : state) {
        // Writes no terminating zero; the end of the text is in the result, so both are kept
        // alive.
        auto result =
            std::to_chars(buffer, buffer + sizeof buffer, values()[i++ & (valueCount - 1)],
                          std::chars_format::general, 15);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(buffer);
    }
}

void leadingNumber(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            quenlor::leadingNumber(texts()[i++ & (valueCount - 1)], quenlor::pointLocale));
    }
}

// Parses the same texts as leadingNumber, so the two times can be compared directly.
void strtodReference(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtod(texts()[i++ & (valueCount - 1)].c_str(), nullptr));
    }
}

void convertLength(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        // The two indexes run at different lengths, 9 and 14, which share no divisor, so all 126
        // pairs come up before one repeats: at i = 14 the text is the first again, but the number
        // is 5.
        benchmark::DoNotOptimize(quenlor::convertLength(
            static_cast<std::int16_t>(i % 9), typed[i % typed.size()], quenlor::pointLocale));
        ++i;
    }
}

} // namespace

// Registered under the functions' own names, each conversion beside its C library reference.
BENCHMARK(numberText);
BENCHMARK(snprintfG15);
BENCHMARK(bareToChars);
BENCHMARK(leadingNumber);
BENCHMARK(strtodReference);
BENCHMARK(convertLength);

BENCHMARK_MAIN();
