#pragma once

#include "forms/Twips.h"
#include "tests/helpers/TestSupport.h"
#include "ui/ConversionWindow.h"
#include "ui/Navigator.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QString>
#include <QTest>
#include <array>
#include <memory>

namespace quenlor::testing {

// The five windows, in their order.
inline constexpr std::array<Form, formCount> everyForm = {Form::Conversion, Form::Constants,
                                                          Form::Help, Form::SelfCheck, Form::About};

// Each window's object name, in the order of the windows.
inline constexpr std::array<const char*, formCount> formNames = {"Form1", "Form2", "Form3", "Form4",
                                                                 "Form5"};
// Each window's client area in twips, as the design draws it, in the order of the windows.
inline constexpr std::array<TwipsSize, formCount> clientTwips = {
    {{9615, 7830}, {9720, 5370}, {3045, 2565}, {7440, 3195}, {3915, 2295}}};

// Opens the window's menu on its menu bar and clicks the item, as a user does: the three steps
// below in turn. Each click comes, as a hand's does, after the pointer has moved to its place: on
// Qt 6.8 a menu opened by a click where the pointer never was neither highlights its items under
// the pointer nor takes a click on them.
void chooseMenuItem(FormWindow* window, const QString& item);
// Opens the menu of the window's menu bar that holds the item: the pointer over its title, then
// a click. Fails the test, naming the item, when the menu does not open.
QMenu* openMenuOf(FormWindow* window, QAction* item);
// Moves the pointer onto the item of its open menu, which shows it highlighted; fails the test
// otherwise.
void pointAtMenuItem(FormWindow* window, QAction* item);
// Clicks the item of its open menu; fails the test when the item's command does not run.
void clickMenuItem(FormWindow* window, QAction* item);
// A control given as "Form1/Label1": its window's object name and its own; fails the test for a
// window not yet built or a control it lacks.
QWidget* controlAt(const Navigator& navigator, const QString& path);
// The conversion window alone, in the system's number locale, on screen and active; fails the
// test when it does not become active.
std::unique_ptr<ConversionWindow> openConversionWindow();

// Runs a command of a window given as "Form1/Const": a menu item or a push button.
void runCommand(Navigator& navigator, const QString& command);

// Starts as the program does, with the conversion window on screen, then runs the commands in
// turn; fails the test when the window does not come on screen.
void startThenRun(Navigator& navigator, const QStringList& commands);

// The window's object name.
QString formName(Form form);
// The object names of the windows on screen, in the order of the windows.
QStringList formsOnScreen(const Navigator& navigator);
// The window of that object name; fails the test for a name no window has.
Form formNamed(const QString& name);

// Form1's controls that Tab walks, from the first text box round to it again: each panel's text
// box and then its list, panel by panel, the angle strip last.
QStringList form1TabRound();

// Shows all five windows, the self-check with its formula sheet, and waits until each is on
// screen; fails the test otherwise.
void showEveryWindow(Navigator& navigator);

} // namespace quenlor::testing
