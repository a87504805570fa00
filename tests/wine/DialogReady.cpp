// Waits until a dialog of another Windows program takes keys: the window whose title holds the
// text given is the foreground window, the keyboard focus is inside it, its page is shown, and
// its default button (IDOK) is shown, enabled and labelled as given (without the access key's
// mark). A key sent before that may reach a window that is not yet ready for it, and be lost.
// Exits 0 once all of it holds, or 1 after the seconds given, saying what was seen last.
//
//   dialog_ready.exe TITLE-PART BUTTON-TEXT SECONDS

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <windows.h>

namespace {

struct Search {
    const wchar_t* titlePart;
    HWND found;
};

BOOL CALLBACK findByTitle(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) && std::wcsstr(title, search->titlePart) != nullptr) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// NSIS and every dialog-based wizard show each page as a child dialog of the window.
BOOL CALLBACK findPage(HWND child, LPARAM data) {
    wchar_t className[64] = {};
    GetClassNameW(child, className, 64);
    if (IsWindowVisible(child) && std::wcscmp(className, L"#32770") == 0) {
        *reinterpret_cast<bool*>(data) = true;
        return FALSE;
    }
    return TRUE;
}

// A button's label as it shows: "&&" is an ampersand, a single "&" marks its access key.
std::wstring labelOf(HWND button) {
    wchar_t text[256] = {};
    GetWindowTextW(button, text, 256);
    std::wstring label;
    for (const wchar_t* c = text; *c != L'\0'; ++c) {
        if (*c == L'&' && *++c == L'\0') {
            break;
        }
        label += *c;
    }
    return label;
}

// What is not yet so, or an empty text once the dialog takes keys.
std::wstring whatIsMissing(const wchar_t* titlePart, const wchar_t* buttonText) {
    Search search{titlePart, nullptr};
    EnumWindows(findByTitle, reinterpret_cast<LPARAM>(&search));
    const HWND dialog = search.found;
    if (dialog == nullptr) {
        return L"no window shown with that title";
    }
    if (GetForegroundWindow() != dialog) {
        return L"the window is not the foreground window";
    }
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread) ||
        thread.hwndActive != dialog || thread.hwndFocus == nullptr ||
        (thread.hwndFocus != dialog && !IsChild(dialog, thread.hwndFocus))) {
        return L"the keyboard focus is not in the window";
    }
    bool pageShown = false;
    EnumChildWindows(dialog, findPage, reinterpret_cast<LPARAM>(&pageShown));
    if (!pageShown) {
        return L"no page shown";
    }
    const HWND button = GetDlgItem(dialog, IDOK);
    if (button == nullptr || !IsWindowVisible(button) || !IsWindowEnabled(button)) {
        return L"the default button is not shown and enabled";
    }
    if (labelOf(button) != buttonText) {
        return L"the default button says \"" + labelOf(button) + L"\"";
    }
    return {};
}

void printUtf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    std::fprintf(stderr, "dialog_ready: %s\n", bytes.c_str());
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: dialog_ready TITLE-PART BUTTON-TEXT SECONDS\n");
        return 2;
    }
    const ULONGLONG deadline = GetTickCount64() + 1000ULL * std::wcstoul(argv[3], nullptr, 10);
    std::wstring missing;
    for (;;) {
        missing = whatIsMissing(argv[1], argv[2]);
        if (missing.empty()) {
            return 0;
        }
        if (GetTickCount64() >= deadline) {
            break;
        }
        Sleep(50);
    }
    printUtf8(missing);
    return 1;
}
