/*
 * Checks how a command finds its handler and how the state of actions and status panes follows the
 * handlers. The router walks a route of targets: the first with a handler executes a command, and
 * update handlers set the enabled, checked and text state that the router passes on to the action
 * or pane. The fixture's route is the view, an empty place and the frame, and its log shows who
 * answered. Further tests cover passes that change nothing, handlers that throw, and passes
 * started by idle time or an opening menu.
 */
#include "platform/services/MessageService.h"
#include "platform/files/Exceptions.h"
#include "platform/gui/desktop/CommandRouter.h"

#include <QAction>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

constexpr int kSave = 57603;
constexpr int kPlay = 32957;
constexpr int kStatusSection = 32763;
constexpr int kUnhandled = 40000;

// A target that records what reached it; handlers are added by the test.
class Target : public CommandTarget {
public:
    explicit Target(QString name) : name(std::move(name)) {}
    void Handle(int id, std::vector<QString>* log)
    {
        // The handler keeps pointers to this target and to the log, so both must live as long as
        // commands can arrive.
        OnCommand(id, [this, log] { log->push_back(name); });
    }
    void HandleUpdate(int id, std::function<void(CommandUpdate&)> f) { OnUpdate(id, std::move(f)); }
    void HandleRange(int first, int last, std::vector<int>* seen)
    {
        // One function serves the whole range, so it is given the id to tell which command came.
        OnCommandRange(first, last, [seen](int id) { seen->push_back(id); });
    }
    void Throwing(int id)
    {
        OnCommand(id, [] { throw FileException(FileException::Cause::DiskFull, QStringLiteral("a.qv3")); });
    }
    QString name;
};

struct RouterFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the router goes before the targets its route
    // points to.
    Target view{QStringLiteral("view")};
    Target frame{QStringLiteral("frame")};
    CommandRouter router;
    std::vector<QString> log;

    void SetUp() override
    {
        // The null entry makes each command for the frame also prove that the router steps over an
        // empty place.
        router.SetRoute([this] { return std::vector<CommandTarget*>{&view, nullptr, &frame}; });
    }
};

TEST_F(RouterFixture, TheFirstTargetOnTheRouteWithAHandlerTakesTheCommand)
{
    view.Handle(kPlay, &log);
    frame.Handle(kPlay, &log);
    frame.Handle(kSave, &log);
    EXPECT_TRUE(router.Execute(kPlay));
    EXPECT_TRUE(router.Execute(kSave));
    EXPECT_FALSE(router.Execute(kUnhandled));
    // Two entries for three calls: the frame's own handler for kPlay stays silent behind the
    // view's, and the unhandled command leaves no trace.
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("view"), QStringLiteral("frame")}));

    std::vector<int> seen;
    frame.HandleRange(57616, 57619, &seen);
    router.Action(57618)->trigger();
    EXPECT_EQ(seen, std::vector<int>{57618});
}

TEST_F(RouterFixture, UpdateEnablesByHandlerAndLetsTheUpdateHandlerDecide)
{
    // Save gets only a command handler and play only an update handler, which separates the two
    // ways an action gets its state.
    frame.Handle(kSave, &log);
    view.HandleUpdate(kPlay, [](CommandUpdate& u) {
        u.Enable(false);
        u.SetCheck(true);
        u.SetText(QStringLiteral("Playing"));
    });
    QAction* save = router.Action(kSave);
    QAction* play = router.Action(kPlay);
    QAction* other = router.Action(kUnhandled);
    router.UpdateAll();
    EXPECT_TRUE(save->isEnabled());
    // Nobody called SetCheck for this one, so it must not become checkable.
    EXPECT_FALSE(save->isCheckable());
    EXPECT_FALSE(play->isEnabled());
    EXPECT_TRUE(play->isChecked());
    EXPECT_EQ(play->text(), QStringLiteral("Playing"));
    EXPECT_FALSE(other->isEnabled()) << "a command nobody handles is disabled";
}

TEST_F(RouterFixture, PanesTakeTheirTextAndAreEmptiedWhileDisabled)
{
    QLabel pane(QStringLiteral("old"));
    QLabel untouched(QStringLiteral("kept"));
    router.AddPane(kStatusSection, &pane);
    router.AddPane(kUnhandled, &untouched);
    bool enabled = true;
    // The flag is captured by reference, so the same handler gives another answer on the second
    // pass.
    frame.HandleUpdate(kStatusSection, [&](CommandUpdate& u) {
        u.Enable(enabled);
        u.SetText(QStringLiteral("Fantasia"));
    });
    router.UpdateAll();
    EXPECT_EQ(pane.text(), QStringLiteral("Fantasia"));
    EXPECT_EQ(untouched.text(), QStringLiteral("kept"));
    enabled = false;
    router.Update(kStatusSection);
    // The handler still sets "Fantasia" on this pass; being disabled wins over the text.
    EXPECT_TRUE(pane.text().isEmpty());
    EXPECT_FALSE(pane.isEnabled());
}

// Counts the events that reach the watched objects.
class EventCounter : public QObject {
public:
    explicit EventCounter(std::vector<QObject*> watched) : m_watched(std::move(watched))
    {
        // A filter on the application sees events for all objects in its thread, so the list of
        // watched ones has to narrow them down.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    std::vector<QEvent::Type> seen;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (std::find(m_watched.begin(), m_watched.end(), object) != m_watched.end())
            seen.push_back(event->type());
        // False lets the event travel on, so counting doesn't alter what happens.
        return false;
    }

private:
    std::vector<QObject*> m_watched;
};

TEST_F(RouterFixture, APassThatChangesNoStateLeavesTheWindowAlone)
{
    view.HandleUpdate(kPlay, [](CommandUpdate& u) {
        u.Enable(false);
        u.SetCheck(true);
        u.SetText(QStringLiteral("Playing"));
    });
    frame.HandleUpdate(kStatusSection, [](CommandUpdate& u) { u.Enable(false); });
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* button = new QToolButton(&window);
    button->setDefaultAction(router.Action(kPlay));
    layout->addWidget(button);
    auto* pane = new QLabel(&window);
    layout->addWidget(pane);
    router.AddPane(kStatusSection, pane);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The first pass makes real changes and showing the window sends events of its own. Both must
    // be over before the counter is installed, or they would be counted.
    router.UpdateAll();
    QTest::qWait(20);

    const EventCounter events({&window, button, pane, router.Action(kPlay)});
    const QSignalSpy changed(router.Action(kPlay), &QAction::changed);
    router.UpdateAll();
    // Repaints and layout requests are posted, not sent at once, so the loop has to run before the
    // count means anything.
    QTest::qWait(20);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(events.seen.empty()) << events.seen.size() << " events, the first of type "
                                     << (events.seen.empty() ? 0 : int(events.seen.front()));
}

TEST_F(RouterFixture, AFailingHandlerIsReportedAndStaysInside)
{
    ScopedScriptedMessages messages;
    view.Throwing(kSave);
    // Qt doesn't support exceptions that leave a slot, so the router has to catch this one and
    // turn it into a message.
    router.Action(kSave)->trigger();
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_TRUE(messages->messages[0].text.contains(QStringLiteral("a.qv3")));
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error);

    frame.HandleUpdate(kPlay, [](CommandUpdate&) { throw InvalidArgumentException(); });
    // Enabled by hand first, so that finding it disabled afterwards is the work of the failing
    // update.
    router.Action(kPlay)->setEnabled(true);
    router.Update(kPlay);
    EXPECT_FALSE(router.FindAction(kPlay)->isEnabled());
}

TEST_F(RouterFixture, UpdatesRunWhenIdleAndBeforeAMenuShows)
{
    bool enabled = false;
    frame.HandleUpdate(kPlay, [&](CommandUpdate& u) { u.Enable(enabled); });
    QAction* play = router.Action(kPlay);

    router.EnableIdleUpdates();
    enabled = true;
    // A key, which may change what the handler decides, brings the next idle pass.
    QWidget window;
    // The event must come from the heap, because the queue takes ownership of it.
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    // No update is called directly here; 20 milliseconds of the loop deliver the key and leave
    // room for the idle pass.
    loop.exec();
    EXPECT_TRUE(play->isEnabled());

    QMenu menu;
    menu.addAction(play);
    menu.addSeparator();
    router.WatchMenu(&menu);
    enabled = false;
    // The signal is emitted without opening the menu. No loop runs before the check, so the update
    // has to happen within the signal itself and can't come from an idle pass.
    emit menu.aboutToShow();
    EXPECT_FALSE(play->isEnabled());
}

} // namespace
