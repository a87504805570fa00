/*
 * Drives the program with weighted random actions, one for each call of act. The table built by
 * actions holds for each kind its weight, a test whether the windows on screen allow it and the
 * function that does it; act draws among the allowed ones, lets events run, then has the windows
 * checked and returns all problems of the step. With no window on screen it tears the navigator
 * down and starts a new one instead. All choices, those of the quiz boxes included, come from the
 * one generator random_, so an added or moved draw changes what a seed does from there on.
 */
#include "tests/helpers/RandomUser.h"

#include "tests/helpers/HostileTexts.h"
#include "tests/helpers/WindowTesting.h"

#include <QApplication>

namespace quenlor::testing {
namespace {

// Pieces of the texts a pupil types; pastes add control characters and the hostile texts.
const QStringList typedPieces{
    "0",    "1",      "7",      "42", "90",     "180",    "-270",      ".",        ",",
    "e",    "E",      "-",      "+",  " ",      "5.",     "0.5",       "1e3",      "abc",
    "Метр", "\u05D0", "\u0301", "😀",  "\uFF11", "\u200F", "1.0000001", "1e999999", "4.9e-324"};
// The zero character is built from a QChar because a "\0" literal would end at once and give an
// empty text. The two surrogate halves are separate pieces, so they can land in a text unpaired.
const QStringList pastedPieces{"\t",
                               "\n",
                               "\r",
                               QString(QChar(u'\0')),
                               "\x1b",
                               QString(QChar(0xD800)),
                               QString(QChar(0xDC00))};

} // namespace

QString RandomUser::readable(const QString& text) {
    QString shown;
    for (const QChar c : text.left(40)) {
        shown += c.isPrint() && !c.isSurrogate()
                     ? QString(c)
                     : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    if (text.size() > 40) {
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    }
    return shown;
}

// The table's functions keep this pointer, so the object must stay where it was built. random_ is
// declared before navigator_ and so outlives the dialogs, which hold a reference to it.
RandomUser::RandomUser(std::uint32_t seed) : random_(seed), table_(actions()) {
    start();
}

RandomUser::~RandomUser() = default;

// These names are the keys of actionCounts: the kinds of the table and "restart", which act counts
// by itself. A kind added to the table has to be added here too.
QStringList RandomUser::actionKinds() {
    return {"type",         "paste",           "click entry", "drag in list", "right click",
            "double click", "click in list",   "list key",    "key",          "menu by mouse",
            "menu by keys", "help button",     "close",       "quiz run",     "formula sheet",
            "restart",      "close under menu"};
}

void RandomUser::start() {
    navigator_ = std::make_unique<Navigator>([this] {
        auto made = std::make_unique<RandomDialogs>(random_);
        // Only borrowed: ownership goes out with the return value, and the next self-check window
        // replaces the pointer.
        dialogs_ = made.get();
        return std::unique_ptr<SelfCheckDialogs>(std::move(made));
    });
    navigator_->show(Form::Conversion);
}

std::vector<RandomUser::Action> RandomUser::actions() {
    const auto on = [this](Form form) { return [this, form] { return shown(form) != nullptr; }; };
    // The list of forms is captured by reference and read at each step, so it must outlive the
    // table; a temporary list would not do.
    const auto anyOf = [this](const auto& forms) {
        return [this, &forms] {
            for (Form form : forms) {
                if (shown(form)) {
                    return true;
                }
            }
            return false;
        };
    };
    return {
        {"type", 12, on(Form::Conversion), [this] { return typeIntoBox(false); }},
        {"paste", 8, on(Form::Conversion), [this] { return typeIntoBox(true); }},
        {"click entry", 20, on(Form::Conversion), [this] { return clickListEntry(); }},
        {"drag in list", 5, on(Form::Conversion), [this] { return dragInList(); }},
        {"right click", 3, on(Form::Conversion), [this] { return rightClickEntry(); }},
        {"double click", 3, on(Form::Conversion), [this] { return doubleClickEntry(); }},
        {"click in list", 4, on(Form::Conversion), [this] { return clickInList(); }},
        {"list key", 8, on(Form::Conversion), [this] { return pressListKey(); }},
        {"key", 6, anyOf(everyForm), [this] { return pressKeyInWindow(); }},
        {"menu by mouse", 9, anyOf(menuForms), [this] { return chooseMenuItem(false); }},
        {"menu by keys", 4, anyOf(menuForms), [this] { return chooseMenuItem(true); }},
        {"help button", 3, on(Form::Constants), [this] { return pressHelpButton(); }},
        {"close", 4, anyOf(everyForm), [this] { return closeWindow(); }},
        {"close under menu", 2, on(Form::Conversion), [this] { return closeUnderContextMenu(); }},
        {"quiz run", 4, on(Form::SelfCheck), [this] { return runQuiz(); }},
        {"formula sheet", 4, on(Form::SelfCheck), [this] { return toggleFormulaSheet(); }},
    };
}

RandomUser::Step RandomUser::act() {
    problems_.clear();
    Step step;
    bool menuMove = false;
    if (formsOnScreen().isEmpty()) {
        // The program ended with its last window on screen; hidden ones go with it.
        navigator_.reset();
        // The deferred deletions must be carried out before the count, or windows merely waiting
        // for them would be reported, and the count must come before start makes new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (const qsizetype left = QApplication::topLevelWidgets().size()) {
            problems_
                << QStringLiteral("%1 top-level widgets left after the program ended").arg(left);
        }
        start();
        step.action = QStringLiteral("restart");
        ++counts_[step.action];
    } else {
        std::vector<const Action*> possible;
        int total = 0;
        for (const Action& action : table_) {
            if (action.possible()) {
                possible.push_back(&action), total += action.weight;
            }
        }
        // With only Form1 on screen the weights add up to 88. A ticket of 25 passes "type" (12,
        // leaving 13) and "paste" (8, leaving 5) and falls to "click entry", as 5 is less than 20.
        // The list is not empty here, since "key" and "close" are possible with any window on
        // screen.
        int ticket = below(total);
        const Action* chosen = possible.front();
        for (const Action* action : possible) {
            if (ticket < action->weight) {
                chosen = action;
                break;
            }
            ticket -= action->weight;
        }
        step.action = chosen->kind + QStringLiteral(": ") + chosen->run();
        // Matches both "menu by mouse" and "menu by keys", but not "close under menu", which moves
        // to no other window.
        menuMove = chosen->kind.startsWith(QStringLiteral("menu"));
        ++counts_[chosen->kind];
    }
    // Between two actions of a user the event loop runs: windows get exposed and activated. It
    // may destroy a window closed through its frame only after the user's next action.
    QCoreApplication::processEvents();
    if (chance(0.5)) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    followPicks();
    checkWindows(menuMove);
    step.problems = problems_;
    return step;
}

FormWindow* RandomUser::shown(Form form) const {
    FormWindow* window = navigator_->window(form);
    return window && window->isVisible() ? window : nullptr;
}

QList<Form> RandomUser::formsOnScreen() const {
    QList<Form> forms;
    for (Form form : everyForm) {
        if (shown(form)) {
            forms << form;
        }
    }
    return forms;
}

// Gives 0 to bound - 1. The bound must be at least 1, as the distribution has no valid range below
// that.
int RandomUser::below(int bound) {
    return std::uniform_int_distribution(0, bound - 1)(random_);
}

bool RandomUser::chance(double probability) {
    return std::bernoulli_distribution(probability)(random_);
}

QString RandomUser::randomText(bool forPaste) {
    if (forPaste && chance(0.05)) {
        const QList<HostileText>& hostile = hostileTexts();
        return hostile[below(static_cast<int>(hostile.size()))].text;
    }
    QString text;
    // None to five pieces, so about every sixth text is empty.
    for (int pieces = below(6); pieces > 0; --pieces) {
        const bool control = forPaste && chance(0.2);
        const QStringList& pool = control ? pastedPieces : typedPieces;
        text += pool[below(static_cast<int>(pool.size()))];
    }
    return text;
}

} // namespace quenlor::testing
