/*
 * Checks that a TrBackground saves and restores the placement, splitters and tool bars of its
 * window and paints the window's background. TestForm builds its controls, configures the
 * component and sets the registry key last; the stored state is taken up from there, and closing
 * the form writes it back. Tests either seed the store with write() before building a form, or
 * close one form and build a second with the same object name. Results are read from the store,
 * the live widgets or a grabbed image. Exceptions raised in event handling arrive as text in
 * FShown.
 */
#include "codepage.h"
#include "hook_list.h"
#include "registry.h"
#include "registry_store.h"
#include "widget_test.h"
#include "tr_background.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidget>

using namespace vireth;
using namespace vireth::workbench;

namespace {

const QString kKey = QStringLiteral("Software\\Vireth\\Vireth Utilities\\Background");

// A work window as the workbench builds one: a splitter, two tool bars in
// one holder, and its TrBackground keyed in its constructor.
class TestForm : public QWidget {
public:
    // The object names matter because the value names are built from them: TestForm,
    // TestForm_Splitters, TestForm_ToolBars and TestFormCoolBar1. The setup callback runs after
    // the defaults but before SetRegKey, so a test can override a setting in time for the first
    // load or save.
    explicit TestForm(const std::function<void(TrBackground &)> &setup = {})
    {
        setObjectName(QStringLiteral("TestForm"));
        auto *layout = new QHBoxLayout(this);
        auto *coolBar = new QWidget;
        coolBar->setObjectName(QStringLiteral("CoolBar1"));
        for (const char *name : {"ToolBar1", "ToolBar2"}) {
            auto *bar = new QToolBar(coolBar);
            bar->setObjectName(QString::fromLatin1(name));
        }
        layout->addWidget(coolBar);
        auto *splitter = new QSplitter;
        for (const char *name : {"Memo1", "Memo2"}) {
            auto *memo = new QWidget;
            memo->setObjectName(QString::fromLatin1(name));
            splitter->addWidget(memo);
        }
        layout->addWidget(splitter);
        // These are the designed bounds that the tests expect when nothing usable is stored.
        setGeometry(100, 80, 400, 300);
        rBackground1 = new TrBackground(this);
        rBackground1->SetAutoSave(true);
        rBackground1->SetRedrawBkg(false);
        if (setup)
            setup(*rBackground1);
        // Must stay last: the first-run test finds the main value in the store as soon as this
        // constructor returns, so the controls, bounds and options have to be final by now.
        rBackground1->SetRegKey(kKey);
    }

    TrBackground *rBackground1;
};

class BackgroundTest : public WidgetTest {
protected:
    void SetUp() override
    {
        registry::SetStoreFileName(FDir.filePath(QStringLiteral("registry.ini")));
        // The error is rethrown to get its type back, then its text is decoded and kept for the
        // tests. The lambda holds a pointer to the fixture, which is why TearDown has to remove it
        // before the fixture is destroyed.
        SetHookExceptionDisplay([this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const Exception &e) {
                FShown << codepage::fromSystem(e.message());
            }
        });
    }
    void TearDown() override
    {
        SetHookExceptionDisplay({});
        registry::SetStoreFileName({});
    }

    // Opens the store anew for each read, so it sees what was saved and not what a form holds in
    // memory. A key that does not exist gives an empty string, the same as a missing value.
    static QString read(const QString &name)
    {
        registry::TRegistry registry;
        return registry.OpenKeyReadOnly(kKey) ? registry.ReadString(name) : QString();
    }
    static void write(const QString &name, const QString &value)
    {
        registry::TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(kKey, true));
        registry.WriteString(name, value);
    }
    static QRect work() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    QTemporaryDir FDir;
    QStringList FShown;
};

} // namespace

TEST_F(BackgroundTest, TheFirstRunWritesTheFormAtOnceAndAgainOnClosing)
{
    TestForm form;
    // The eight fields are picture, colour, view mode, left, top, width, height and placement.
    // Here the picture is empty, the mode is 0, the bounds are 100, 80, 400 and 300, and placement
    // 0 means normal.
    EXPECT_EQ(read(QStringLiteral("TestForm")), QStringLiteral(";-2147483633;0;100;80;400;300;0"));
    form.show();
    EXPECT_EQ(QRect(form.pos(), form.size()), QRect(100, 80, 400, 300));
    form.move(150, 90);
    form.close();
    // Fields count from zero, so 3 to 4 are left and top after the move.
    EXPECT_EQ(read(QStringLiteral("TestForm")).section(QLatin1Char(';'), 3, 4),
              QStringLiteral("150;90"));
    // The value starts with the number of records, and the splitter is recorded under the name of
    // its first pane.
    EXPECT_EQ(read(QStringLiteral("TestForm_Splitters")).section(QLatin1Char(';'), 0, 1),
              QStringLiteral("1;Memo1"));
}

TEST_F(BackgroundTest, AMaximisedFormKeepsItsNormalBoundsAndOpensMaximised)
{
    {
        TestForm form;
        form.show();
        form.showMaximized();
        form.close();
    }
    // The last field is 1 for maximised, while the bounds are still those from before maximising,
    // so that the window has a normal size to return to.
    EXPECT_EQ(read(QStringLiteral("TestForm")), QStringLiteral(";-2147483633;0;100;80;400;300;1"));
    TestForm reopened;
    reopened.show();
    EXPECT_TRUE(reopened.isMaximized());
}

TEST_F(BackgroundTest, ACentredFormOpensCentredWhateverItsStoredPlace)
{
    // Placement 2 asks for centring, so the stored position 3, 4 must be ignored and only the size
    // 400 by 300 used.
    write(QStringLiteral("TestForm"), QStringLiteral(";0;0;3;4;400;300;2"));
    TestForm form;
    form.show();
    const QRect &area = work();
    EXPECT_EQ(form.pos(), area.topLeft() + QPoint((area.width() - 400) / 2, (area.height() - 300) / 2));
    form.close();
    // The placement is worked out again on closing, and a form that still sits in the centre is
    // saved as centred.
    EXPECT_EQ(read(QStringLiteral("TestForm")).section(QLatin1Char(';'), 7), QStringLiteral("2"));
}

TEST_F(BackgroundTest, AFormWiderThanTheWorkAreaEndsAtItsRightEdge)
{
    const QRect &area = work();
    // Starting 50 pixels in and 500 wider than the work area, the form has to be cut to the area's
    // width less 50.
    write(QStringLiteral("TestForm"),
          QStringLiteral(";0;0;%1;%2;%3;300;0").arg(area.left() + 50).arg(area.top() + 10).arg(area.width() + 500));
    TestForm form;
    form.show();
    // Left plus width is used because QRect::right() is one less than that sum.
    EXPECT_EQ(form.x() + form.width(), area.left() + area.width());
}

TEST_F(BackgroundTest, PositionOnlyLeavesTheSizeAsDesigned)
{
    // With only the position enabled, the width and height fields are saved empty. The second form
    // therefore moves to 120, 110 but keeps its designed 400 by 300, although the first was closed
    // at 600 by 500.
    const auto positionOnly = [](TrBackground &background) {
        background.SetPosSizeEnabled(rpsPosEnabled);
    };
    {
        TestForm form(positionOnly);
        form.show();
        form.move(120, 110);
        form.resize(600, 500);
        form.close();
    }
    EXPECT_EQ(read(QStringLiteral("TestForm")), QStringLiteral(";-2147483633;0;120;110;;;0"));
    TestForm reopened(positionOnly);
    reopened.show();
    EXPECT_EQ(reopened.pos(), QPoint(120, 110));
    EXPECT_EQ(reopened.size(), QSize(400, 300));
}

TEST_F(BackgroundTest, AValueWithoutSeparatorsTakesTheFormAsItIs)
{
    write(QStringLiteral("TestForm"), QStringLiteral("garbage"));
    TestForm form;
    form.show();
    EXPECT_EQ(form.rBackground1->Settings().Placement, fpNormal);
    // The value is read while the form is still open, since closing would save over it. An
    // unusable value still counts as present, so the first-run write must not replace it.
    EXPECT_EQ(read(QStringLiteral("TestForm")), QStringLiteral("garbage"));
    EXPECT_TRUE(work().intersects(form.geometry()));
}

TEST_F(BackgroundTest, TwoToolBarsInOneHolderAreListedOnceAndRestored)
{
    {
        TestForm form;
        form.show();
        // ToolBar2 is hidden before closing so that its visibility flag, the last field of the
        // holder's value, is saved as 0.
        form.findChild<QToolBar *>(QStringLiteral("ToolBar2"))->hide();
        form.close();
    }
    // Both bars share one holder, which must be listed once; the bars themselves are in the
    // holder's own value, starting with their count.
    EXPECT_EQ(read(QStringLiteral("TestForm_ToolBars")), QStringLiteral("CoolBar1"));
    const QString holder = read(QStringLiteral("TestFormCoolBar1"));
    EXPECT_TRUE(holder.startsWith(QStringLiteral("2;ToolBar1;"))) << holder.toStdString();
    EXPECT_TRUE(holder.contains(QStringLiteral(";ToolBar2;"))) << holder.toStdString();
    EXPECT_TRUE(holder.endsWith(QStringLiteral(";0"))) << holder.toStdString();

    TestForm reopened;
    reopened.show();
    // isHidden() reports the widget's own hidden state, so the result does not depend on whether
    // its parents are on screen.
    EXPECT_TRUE(reopened.findChild<QToolBar *>(QStringLiteral("ToolBar2"))->isHidden());
    EXPECT_FALSE(reopened.findChild<QToolBar *>(QStringLiteral("ToolBar1"))->isHidden());
}

TEST_F(BackgroundTest, SplittersAndUnknownControlsAreRestoredOrSkipped)
{
    write(QStringLiteral("TestForm"), QStringLiteral(";0;0;100;80;400;300;0"));
    // Each record is name, height, width. Gone matches no control and must be skipped without
    // losing the Memo1 record after it. The splitter is horizontal, so the width 90 is the pane
    // size to expect.
    write(QStringLiteral("TestForm_Splitters"), QStringLiteral("2;Gone;10;10;Memo1;50;90"));
    write(QStringLiteral("TestForm_ToolBars"), QStringLiteral("Gone,CoolBar1"));
    write(QStringLiteral("TestFormCoolBar1"), QStringLiteral("1;ToolBar9;1;1;1;1;0"));
    TestForm form;
    form.show();
    // Pending layout work has to run before the pane sizes are read. value(0) gives 0 for an empty
    // list, which fails the check without crashing.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.findChild<QSplitter *>()->sizes().value(0), 90);
}

TEST_F(BackgroundTest, APictureThatIsGoneIsPaintedInTheColourAlone)
{
    const QString picture = FDir.filePath(QStringLiteral("back.png"));
    // The picture file is never created, so its name must be dropped on loading. Colour 255 is
    // expected to paint pure red, which means red sits in the lowest byte.
    write(QStringLiteral("TestForm"), picture + QStringLiteral(";255;1;100;80;400;300;0"));
    TestForm form([](TrBackground &background) { background.SetRedrawBkg(true); });
    EXPECT_EQ(form.rBackground1->FileName(), QString());
    form.show();
    EXPECT_TRUE(form.rBackground1->Shown());
    const QImage image = form.grab().toImage();
    // This pixel lies in the layout margin near the bottom left corner, where no child control
    // covers the background.
    EXPECT_EQ(image.pixelColor(2, image.height() - 2), QColor(255, 0, 0));
}

TEST_F(BackgroundTest, APictureIsTiledOverTheColour)
{
    const QString picture = FDir.filePath(QStringLiteral("tile.png"));
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::green);
    ASSERT_TRUE(tile.save(picture));
    // Nothing is stored yet, so the options set here are the ones in force. The picture must
    // already be on disk when its name is set.
    TestForm form([&](TrBackground &background) {
        background.SetRedrawBkg(true);
        background.SetFileName(picture);
        background.SetViewMode(rvmTile);
    });
    form.show();
    const QImage image = form.grab().toImage();
    // The point is far outside the first 8 by 8 tile, so green here proves that the picture
    // repeats.
    EXPECT_EQ(image.pixelColor(2, image.height() - 2), QColor(Qt::green));
}

TEST_F(BackgroundTest, BadStoresShowTheirMessageAndTheFormStillOpens)
{
    QFile file(FDir.filePath(QStringLiteral("registry.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The unquoted comma makes this a list, so reading it as a string throws. The file is closed
    // next so that the text is flushed before the form loads it.
    file.write("[Software]\nVireth\\Vireth%20Utilities\\Background\\TestForm=1, 2\n");
    file.close();
    TestForm form;
    form.show();
    EXPECT_TRUE(FShown.contains(QStringLiteral("Неверный тип данных для 'TestForm'")));
    EXPECT_TRUE(work().intersects(form.geometry()));

    // A store that cannot be written: nothing is saved, nothing fails.
    const qsizetype shown = FShown.size();
    // A plain file takes the place of the store's folder, so the store below it cannot be created.
    // Neither loading nor saving may then add a message.
    QFile(FDir.filePath(QStringLiteral("folder"))).open(QIODevice::WriteOnly);
    registry::SetStoreFileName(FDir.filePath(QStringLiteral("folder/registry.ini")));
    TestForm unsaved;
    unsaved.show();
    unsaved.close();
    EXPECT_EQ(FShown.size(), shown);
}

TEST_F(BackgroundTest, OnlyAWindowCanOwnIt)
{
    // A child widget and a null owner must both be refused by the constructor.
    QWidget window;
    auto *child = new QWidget(&window);
    try {
        TrBackground background(child);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(codepage::fromSystem(e.message()),
                  QStringLiteral("Владельцем может быть только TForm или его потомок."));
    }
    EXPECT_THROW(TrBackground(nullptr), Exception);
}

TEST_F(BackgroundTest, AnEmptyFormNameReadsAndWritesNothing)
{
    QWidget form;
    auto *background = new TrBackground(&form);
    background->SetAutoSave(true);
    background->SetRegKey(kKey);
    form.show();
    form.close();
    // Without an object name there is no value name to save under. A key exists only once it holds
    // a value, so its absence shows that neither opening nor closing wrote anything.
    EXPECT_FALSE(registry::TRegistry().KeyExists(kKey));
}
