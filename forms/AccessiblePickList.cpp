/*
 * Wraps the accessibility interface Qt makes for a PickList, so that an entry's focus also depends
 * on the list's own. Once the factory is installed, a query for a list builds the wrapper and one
 * entry for each child Qt reports. An entry finds its Qt counterpart through the list, by row, and
 * forwards most questions to it. Parents, children and the focused child are answered with the
 * wrapper's own objects, so that a client moving through the tree stays among them.
 */
#include "forms/AccessiblePickList.h"

#include "forms/PickList.h"

#include <QAccessible>
#include <QPointer>
#include <memory>
#include <vector>

namespace quenlor {
namespace {

class AccessiblePickList;

// An entry as Qt's own list reports it, but focused only while its list has the focus: Qt
// reports the entry under the focus frame of every list as focused, the focus anywhere.
class AccessiblePickEntry : public QAccessibleInterface {
public:
    AccessiblePickEntry(AccessiblePickList* list, int row) : list_(list), row_(row) {}

    // When Qt's list gives no child for the row, the entry is invalid and the forwarding methods
    // answer with empty values.
    bool isValid() const override { return qt() && qt()->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return qt() ? qt()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return qt() ? qt()->text(kind) : QString();
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (qt()) {
            qt()->setText(kind, text);
        }
    }
    QRect rect() const override { return qt() ? qt()->rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return qt() ? qt()->interface_cast(type) : nullptr;
    }

private:
    // Looked up on every call, so that no pointer is kept to a child that Qt may replace.
    QAccessibleInterface* qt() const;

    AccessiblePickList* const list_;
    const int row_;
};

// Qt's own list, with its entries in place of Qt's.
class AccessiblePickList : public QAccessibleInterface {
public:
    AccessiblePickList(PickList* pickList, QAccessibleInterface* qtList)
        : pickList_(pickList), qtList_(qtList) {
        // The entries are made once and not rebuilt, so the list needs its rows before its
        // interface is first asked for.
        for (int row = 0; row < qtList->childCount(); ++row) {
            auto* entry = new AccessiblePickEntry(this, row);
            QAccessible::registerAccessibleInterface(entry);
            entries_.push_back(entry);
        }
    }
    // Deletion goes by id through Qt's cache, which would otherwise keep dangling pointers.
    ~AccessiblePickList() override {
        for (AccessiblePickEntry* entry : entries_) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(entry));
        }
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(qtList_));
    }

    bool hasFocus() const { return pickList_ && pickList_->hasFocus(); }
    QAccessibleInterface* qtEntry(int row) const { return qtList_->child(row); }

    bool isValid() const override { return pickList_ && qtList_->isValid(); }
    QObject* object() const override { return pickList_; }
    QWindow* window() const override { return qtList_->window(); }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return qtList_->relations(match);
    }
    // Without a current entry the row is -1, for which child() gives null.
    QAccessibleInterface* focusChild() const override {
        const int row = pickList_ ? pickList_->currentIndex().row() : -1;
        return hasFocus() ? child(row) : nullptr;
    }
    // Qt's hit is one of its own entries, so it is matched by pointer to find the row, and the
    // wrapper's entry for that row is returned.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QAccessibleInterface* at = qtList_->childAt(x, y);
        for (int row = 0; at && row < childCount(); ++row) {
            if (qtEntry(row) == at) {
                return child(row);
            }
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override { return qtList_->parent(); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? entries_[static_cast<std::size_t>(index)]
                                                  : nullptr;
    }
    int childCount() const override { return static_cast<int>(entries_.size()); }
    // Knows only the wrapper's entries: one of Qt's own gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int row = 0; row < childCount(); ++row) {
            if (entries_[static_cast<std::size_t>(row)] == child) {
                return row;
            }
        }
        return -1;
    }
    QString text(QAccessible::Text kind) const override { return qtList_->text(kind); }
    void setText(QAccessible::Text kind, const QString& text) override {
        qtList_->setText(kind, text);
    }
    QRect rect() const override { return qtList_->rect(); }
    QAccessible::Role role() const override { return qtList_->role(); }
    QAccessible::State state() const override { return qtList_->state(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return qtList_->interface_cast(type);
    }

private:
    // Turns null when the widget is destroyed; the interface then reports itself invalid and
    // without focus.
    QPointer<PickList> pickList_;
    QAccessibleInterface* const qtList_;
    // The position is the row, the same as in Qt's list.
    std::vector<AccessiblePickEntry*> entries_;
};

QAccessibleInterface* AccessiblePickEntry::qt() const {
    return list_->qtEntry(row_);
}

QAccessibleInterface* AccessiblePickEntry::parent() const {
    return list_;
}

// Focus can only be taken away here: with the focus in one list, the current entry of a second
// list loses the flag Qt set, and its other flags stay.
QAccessible::State AccessiblePickEntry::state() const {
    QAccessible::State state = qt() ? qt()->state() : QAccessible::State();
    state.focused = state.focused && list_->hasFocus();
    return state;
}

// True only during the nested query below, which would otherwise come back to this factory without
// end.
bool makingQtList = false;

QAccessibleInterface* accessiblePickList(const QString& className, QObject* object) {
    // Qt asks with the object's class name and then those of its base classes, so a subclass of
    // PickList matches too, and the cast below holds.
    if (makingQtList || className != QLatin1String(PickList::staticMetaObject.className())) {
        return nullptr;
    }
    // Qt's own interface for the list, made by Qt's factory, which this one passes to meanwhile.
    // Qt's cache then holds two interfaces for the list, which a Qt built with its assertions on
    // refuses: Qt's, and this one, which Qt finds for the list from then on and which deletes
    // Qt's with itself. Public API offers no other way to reach Qt's list interface.
    makingQtList = true;
    QAccessibleInterface* qtList = QAccessible::queryAccessibleInterface(object);
    makingQtList = false;
    return qtList ? new AccessiblePickList(static_cast<PickList*>(object), qtList) : nullptr;
}

} // namespace

// The static's initialiser installs the factory on the first call only. A list queried before that
// keeps the interface Qt has cached for it.
void reportPickListFocusTruly() {
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(accessiblePickList), true);
}

} // namespace quenlor
