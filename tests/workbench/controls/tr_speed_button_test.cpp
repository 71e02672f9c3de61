/*
 * Tests how TrSpeedButton works together with menu items and with an input field. Binding an item
 * puts another action in its place in the menu, and choosing that entry clicks the button, with
 * the item's own handler run before, after or not at all. Releasing the item puts it back in the
 * menu with its former state. A second link watches a focused control and clicks the button when
 * its shortcut is pressed there. The tests record the calls, clicks and keys to check both their
 * number and their order.
 */
#include "widget_test.h"
#include "tr_speed_button.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QTest>

using namespace vireth::workbench;

namespace {

// A menu with one item whose own handler records that it ran.
struct MenuFixture {
    // The member order matters: item is made from menu, so menu must come first, and button comes
    // last so that it is destroyed while both still exist.
    QMenu menu;
    QAction *item = menu.addAction(QStringLiteral("&Выход"));
    QStringList calls;
    TrSpeedButton button;

    MenuFixture()
    {
        // Both handlers capture this, so a fixture has to stay where it was constructed.
        QObject::connect(item, &QAction::triggered, [this] { calls << QStringLiteral("item"); });
        QObject::connect(&button, &QToolButton::clicked,
                         [this] { calls << QStringLiteral("button"); });
    }
    // What the menu does when the user chooses its entry.
    void chooseFromMenu() { menu.actions().at(0)->activate(QAction::Trigger); }
};

using OrderCase = std::pair<TMenuItemClickOption, QStringList>;

// Uses the option's numeric value as an index, so micoNone, micoBefore and micoAfter must be 0, 1
// and 2.
std::string optionName(const ::testing::TestParamInfo<OrderCase> &info)
{
    static const char *const names[] = {"none", "before", "after"};
    return names[info.param.first];
}

class ClickOrder : public WidgetTest,
                   public ::testing::WithParamInterface<OrderCase> {};

// Records the keys it receives.
class KeyField : public QLineEdit {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Records the key before the line edit handles it, so keys that insert no text, such as
        // F4, are seen too.
        keys << event->key();
        QLineEdit::keyPressEvent(event);
    }
};

} // namespace

TEST_P(ClickOrder, MenuClickRunsOwnHandlerAsAsked)
{
    MenuFixture f;
    f.button.setMenuCallOption(GetParam().first);
    f.button.setMenuItem(f.item);
    // Goes through the menu's current first action, because after binding that is no longer
    // f.item.
    f.chooseFromMenu();
    EXPECT_EQ(f.calls, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    TrSpeedButton, ClickOrder,
    ::testing::Values(
        std::pair{micoNone, QStringList{QStringLiteral("button")}},
        std::pair{micoBefore, QStringList{QStringLiteral("item"), QStringLiteral("button")}},
        std::pair{micoAfter, QStringList{QStringLiteral("button"), QStringLiteral("item")}}),
    optionName);

TEST_F(WidgetTest, BoundItemShortcutClicksTheButton)
{
    MenuFixture f;
    f.button.setMenuShortCut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    f.button.setMenuItem(f.item);
    EXPECT_EQ(f.item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QAction *entry = f.menu.actions().at(0);
    EXPECT_NE(entry, f.item);
    EXPECT_EQ(entry->text(), f.item->text());
    // Sending the event straight to the action triggers it without a visible, active window. It
    // must carry the entry's own key sequence.
    QShortcutEvent event(entry->shortcut(), 1);
    QCoreApplication::sendEvent(entry, &event);
    // No call option was set, so the default leaves out the item's own handler, as micoNone does.
    EXPECT_EQ(f.calls, QStringList{QStringLiteral("button")});
}

TEST_F(WidgetTest, BoundItemFollowsButtonAndIsGivenBackOnRelease)
{
    MenuFixture f;
    f.item->setShortcut(QKeySequence(Qt::Key_F10));
    f.button.setMenuShortCut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Disabled before binding, so the item must take over the button's state at the moment it is
    // bound, not just on later changes.
    f.button.setEnabled(false);
    f.button.setMenuItem(f.item);
    EXPECT_FALSE(f.item->isEnabled());
    // The item came with F10, so the button's Ctrl+Q is not given to it.
    EXPECT_EQ(f.item->shortcut(), QKeySequence(Qt::Key_F10));
    f.button.setEnabled(true);
    EXPECT_TRUE(f.item->isEnabled());
    // Disabled again before the release, so the item's enabled state below can come only from
    // being restored.
    f.button.setEnabled(false);

    f.button.setMenuItem(nullptr);
    EXPECT_TRUE(f.item->isEnabled());
    EXPECT_EQ(f.menu.actions(), QList<QAction *>{f.item});
    f.chooseFromMenu();
    EXPECT_EQ(f.calls, QStringList{QStringLiteral("item")});
}

TEST_F(WidgetTest, MenuShortCutGoesOnlyToItemsWithoutOne)
{
    MenuFixture f;
    QAction popup(QStringLiteral("popup"));
    popup.setShortcut(QKeySequence(Qt::Key_F2));
    f.button.setMenuItem(f.item);
    f.button.setPopupMenuItem(&popup);
    // Set after both items are bound, so the shortcut has to reach items already held: f.item has
    // none and takes F3, while popup keeps F2.
    f.button.setMenuShortCut(QKeySequence(Qt::Key_F3));
    EXPECT_EQ(f.item->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(popup.shortcut(), QKeySequence(Qt::Key_F2));
    f.button.setPopupMenuItem(nullptr);
    f.button.setMenuItem(nullptr);
    // F3 was lent by the button, so the release takes it away again.
    EXPECT_TRUE(f.item->shortcut().isEmpty());
}

TEST_F(WidgetTest, DestroyedItemIsForgotten)
{
    TrSpeedButton button;
    QMenu menu;
    QAction *item = menu.addAction(QStringLiteral("item"));
    button.setMenuItem(item);
    delete item;
    EXPECT_EQ(button.menuItem(), nullptr);
    // The entry that stood in for the item must leave the menu as well, or it would remain with
    // nothing behind it.
    EXPECT_TRUE(menu.actions().isEmpty());
    // Passing the enabled state on must not touch the deleted item.
    button.setEnabled(false);
}

TEST_F(WidgetTest, F4InFieldClicksEnabledButtonAfterTheField)
{
    KeyField field;
    TrSpeedButton button;
    button.setControlShortCut(QKeySequence(Qt::Key_F4));
    button.setControlFocused(&field);
    QSignalSpy clicks(&button, &QToolButton::clicked);

    button.setEnabled(false);
    QTest::keyClick(&field, Qt::Key_F4);
    EXPECT_EQ(clicks.count(), 0);

    button.setEnabled(true);
    QTest::keyClick(&field, Qt::Key_F4);
    // Shift+F4 is a different key sequence from F4 and does not click.
    QTest::keyClick(&field, Qt::Key_F4, Qt::ShiftModifier);
    QTest::keyClick(&field, Qt::Key_A);
    EXPECT_EQ(clicks.count(), 1);
    // The field receives F4 all three times: with the button disabled, with it enabled, and with
    // Shift. The shortcut does not swallow the key.
    EXPECT_EQ(field.keys.count(Qt::Key_F4), 3);
    EXPECT_EQ(field.text(), QStringLiteral("a"));
}

TEST_F(WidgetTest, ControlShortCutSetAfterTheControlStillBinds)
{
    QLineEdit field;
    TrSpeedButton button;
    // The reverse order of the previous test: the control is known before there is a shortcut to
    // watch for.
    button.setControlFocused(&field);
    button.setControlShortCut(QKeySequence(Qt::Key_F4));
    QSignalSpy clicks(&button, &QToolButton::clicked);
    QTest::keyClick(&field, Qt::Key_F4);
    EXPECT_EQ(clicks.count(), 1);

    // Clearing the control ends the link, so the next F4 leaves the count at 1.
    button.setControlFocused(nullptr);
    QTest::keyClick(&field, Qt::Key_F4);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(WidgetTest, SpeedButtonLoadsItsGlyph)
{
    TrSpeedButton button;
    button.setGlyphResource(QStringLiteral("RDBN_EDIT"));
    EXPECT_EQ(button.glyph().size(), QSize(16, 16));
    EXPECT_TRUE(button.autoRaise());
}
