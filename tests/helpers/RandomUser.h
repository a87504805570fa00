#pragma once

#include "tests/helpers/RandomDialogs.h"
#include "ui/Navigator.h"

#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace quenlor::testing {

// Plays a pupil who does anything in any order: each step picks one of the actions that the
// windows on screen allow, carries it out through the real widgets and the real navigator, and
// checks every window afterwards. When nothing is left on screen the program has ended, and the
// pupil starts it again.
class RandomUser {
public:
    explicit RandomUser(std::uint32_t seed);
    ~RandomUser();

    struct Step {
        QString action;       // what was done, for the report of a failing run
        QStringList problems; // what the windows got wrong
    };
    Step act();

    // How often each kind of action was carried out.
    const std::map<QString, int>& actionCounts() const { return counts_; }
    static QStringList actionKinds();

private:
    struct Action {
        QString kind;
        int weight;
        std::function<bool()> possible;
        std::function<QString()> run;
    };

    // The windows with a menu bar: a menu move puts one of them on screen in place of another.
    static constexpr Form menuForms[] = {Form::Conversion, Form::Constants, Form::SelfCheck};
    // A text as it can stand in a report: control characters and surrogates spelled out, long
    // runs cut.
    static QString readable(const QString& text);

    void start();
    std::vector<Action> actions();
    FormWindow* shown(Form form) const;
    QList<Form> formsOnScreen() const;
    int below(int bound);
    bool chance(double probability);
    QString randomText(bool forPaste);

    // The actions (RandomUserActions.cpp).
    QString typeIntoBox(bool paste);
    QString clickListEntry();
    QString dragInList();
    QString rightClickEntry();
    QString doubleClickEntry();
    QString clickInList();
    QString pressListKey();
    QString pressKeyInWindow();
    QString chooseMenuItem(bool byKeys);
    QString pressHelpButton();
    QString closeWindow();
    QString closeUnderContextMenu();
    QString runQuiz();
    QString toggleFormulaSheet();
    std::size_t randomPanel();
    void noteKeyboardClick(const QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers);

    // The expectations (RandomUserExpectations.cpp).
    void checkMenuTarget(const FormWindow* window, const QString& item);
    void checkWindows(bool afterMenuMove);
    void checkConversionWindow(const FormWindow* window);
    void checkSelfCheckWindow(const FormWindow* window);
    void followPicks();
    void checkPanels(const FormWindow* window);

    std::mt19937 random_;
    std::unique_ptr<Navigator> navigator_;
    RandomDialogs* dialogs_ = nullptr; // those of the newest self-check window
    std::vector<Action> table_;
    std::map<QString, int> counts_;
    QStringList problems_;

    // What each list of Form1 should show: its selected row and the text its box held at its
    // last pick. A pick is a change of the selection, seen from the list's selection model even
    // when an action ends on the row it started from (noted in changedSelection), or a click on
    // the row already selected, by the mouse or the keyboard, which the action that clicked notes
    // in clickedSelected.
    struct PanelPick {
        int row = -1;
        QString text;
    };
    QPointer<const FormWindow> pickedForm_;
    std::vector<PanelPick> picks_;
    std::vector<std::size_t> clickedSelected_;
    std::vector<std::size_t> changedSelection_;
};

} // namespace quenlor::testing
