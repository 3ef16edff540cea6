#include "platform/dbus_notifications.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QUrl>
#include <algorithm>
#include <limits>
#include <vector>

#include "models/errors.h"
#include "platform/wall_clock_watch.h"
#include "reminders/notif_log.h"

namespace orvane::platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kAppName = QStringLiteral("Orvane Study");

// A server answers within milliseconds; a hung one must not freeze the window for long.
constexpr int kCallTimeoutMs = 2000;

// The longest a QTimer takes. Its clock stands still while the machine sleeps and ignores a changed
// wall clock; the wall-clock watch re-plans the wait then.
constexpr qint64 kLongestWaitMs = std::numeric_limits<int>::max();

// The notification specification gives this key to a click on the notification itself. show()
// sends it and onActionInvoked() compares against it.
const QString kDefaultAction = QStringLiteral("default");

// A reminder at its event's own moment ("Due now") is still of use this long after it.
constexpr qint64 kDueNowGraceMs = 60'000;

// Drops the part below a millisecond, rounding down, so times compare in the same unit as
// currentMsecs_.
qint64 msecsOf(Instant instant) {
  return std::chrono::floor<std::chrono::milliseconds>(instant).time_since_epoch().count();
}

QDBusMessage methodCall(const QString& method) {
  return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

// The bus's answers when there is nobody to show a notification, rather than a server that failed once.
bool noServerCanAnswer(const QDBusMessage& reply) {
  const QDBusError::ErrorType kind = QDBusError(reply).type();
  return kind == QDBusError::ServiceUnknown || kind == QDBusError::Disconnected ||
         kind == QDBusError::NoServer ||
         reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner");
}

QVariantMap hintsFor(const std::optional<std::filesystem::path>& picture) {
  QVariantMap hints;
  if (picture)
    hints.insert(QStringLiteral("image-path"),
                 QUrl::fromLocalFile(QString::fromStdString(picture->string())).toString(QUrl::FullyEncoded));
  return hints;
}

}  // namespace

DBusNotifications::DBusNotifications(const QDBusConnection& bus, std::function<qint64()> currentMsecs)
    : bus_(bus), currentMsecs_(std::move(currentMsecs)) {
  timer_.setSingleShot(true);
  // Qt's default coarse timer may be off by 5 percent, which is three minutes on a one-hour wait.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &DBusNotifications::deliverDue);
  // After a jump, reminders may be due at once or the running wait may be wrong; deliverDue()
  // handles both, as it ends by arming the timer.
  connect(&WallClockWatch::instance(), &WallClockWatch::jumped, this, &DBusNotifications::deliverDue);
}

void DBusNotifications::initialise() {
  if (!bus_.isConnected())
    throw std::runtime_error("No D-Bus session bus: " + bus_.lastError().message().toStdString());
  // These slots are looked up by text at run time, so renaming one or changing its parameters
  // still compiles but breaks the connection.
  bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
               SLOT(onNotificationClosed(uint, uint)));
  bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
               SLOT(onActionInvoked(uint, QString)));
}

// Any proper reply counts and its content is ignored; an error or a timeout gives false.
bool DBusNotifications::requestPermission() {
  return bus_.call(methodCall(QStringLiteral("GetServerInformation")), QDBus::Block, kCallTimeoutMs).type() ==
         QDBusMessage::ReplyMessage;
}

void DBusNotifications::cancelAll() {
  waiting_.clear();
  timer_.stop();
  for (const auto& [id, serverId] : onScreen_) {
    QDBusMessage close = methodCall(QStringLiteral("CloseNotification"));
    close << serverId;
    bus_.send(close);  // no need to wait: one the user already closed is gone either way
  }
  onScreen_.clear();
}

void DBusNotifications::schedule(const Reminder& reminder) {
  const qint64 due = msecsOf(reminder.at);
  // A reminder due at this very millisecond is refused too. The check comes before waiting_ is
  // touched, so a refused call changes nothing.
  if (due <= currentMsecs_())
    throw ArgumentError("scheduledDate", "Must be a date in the future",
                        toDateText(localTimeOf(reminder.at)));
  // Scheduling an id again replaces its earlier reminder.
  waiting_[reminder.notification.id] = {reminder.notification, due, msecsOf(reminder.eventAt)};
  armTimer();
}

void DBusNotifications::show(const Notification& notification,
                             const std::optional<std::filesystem::path>& picture) {
  const auto shown = onScreen_.find(notification.id);
  const uint replacesId = shown == onScreen_.end() ? 0 : shown->second;
  QDBusMessage notify = methodCall(QStringLiteral("Notify"));
  // The default action is what a click on the notification does: bring up the planner.
  notify << kAppName << replacesId << QString() << QString::fromStdString(notification.title)
         << QString::fromStdString(notification.body) << QStringList{kDefaultAction, kAppName}
         << hintsFor(picture) << qint32{-1};
  const QDBusMessage reply = bus_.call(notify, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage) {
    if (noServerCanAnswer(reply)) Q_EMIT unreachable(reply.errorMessage());
    throw std::runtime_error(reply.errorMessage().toStdString());
  }
  onScreen_[notification.id] = reply.arguments().value(0).toUInt();
}

void DBusNotifications::onNotificationClosed(uint serverId, uint) {
  std::erase_if(onScreen_, [&](const auto& entry) { return entry.second == serverId; });
}

void DBusNotifications::onActionInvoked(uint serverId, const QString& actionKey) {
  // The signal can concern another program's notification, so the id must be one still held in
  // onScreen_.
  const bool ours = std::any_of(onScreen_.begin(), onScreen_.end(),
                                [&](const auto& entry) { return entry.second == serverId; });
  if (ours && actionKey == kDefaultAction) Q_EMIT activated();
}

void DBusNotifications::deliverDue() {
  const qint64 now = currentMsecs_();
  // Due reminders leave waiting_ before they are shown, so one that fails is not tried again.
  std::vector<Waiting> due;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->second.dueMsecs > now) {
      ++it;
      continue;
    }
    due.push_back(std::move(it->second));
    it = waiting_.erase(it);
  }
  // The map is ordered by id, not time. Sorting shows the oldest first, and equal times keep their
  // id order.
  std::stable_sort(due.begin(), due.end(),
                   [](const Waiting& a, const Waiting& b) { return a.dueMsecs < b.dueMsecs; });
  // Due 17:50 for an event at 18:00: shown at 17:58, dropped from 18:00 on. Due at 18:00 for the
  // same event: the grace minute keeps it until 18:01.
  for (const Waiting& reminder : due) {
    // Late only because the machine slept: still worth showing until its event begins, never after.
    if (std::max(reminder.eventMsecs, reminder.dueMsecs + kDueNowGraceMs) <= now) continue;
    // Caught for each reminder, so one failure does not hold back the rest.
    try {
      show(reminder.notification, std::nullopt);
    } catch (const std::exception& error) {
      logNotif(std::string("Could not show a reminder: ") + error.what());
    }
  }
  armTimer();
  // Sent last, when waiting_ and the timer are settled, so a listener may schedule or cancel from
  // here.
  if (!due.empty()) Q_EMIT delivered();
}

void DBusNotifications::armTimer() {
  if (waiting_.empty()) {
    timer_.stop();
    return;
  }
  const auto earliest = std::min_element(waiting_.begin(), waiting_.end(), [](const auto& a, const auto& b) {
    return a.second.dueMsecs < b.second.dueMsecs;
  });
  const qint64 wait = earliest->second.dueMsecs - currentMsecs_();
  // An overdue reminder gives 0 and fires on the next turn of the event loop. The upper limit is
  // about 24.9 days: a 30-day wait fires then, finds nothing due and is armed for the remaining
  // 5.1.
  timer_.start(static_cast<int>(std::clamp(wait, qint64{0}, kLongestWaitMs)));
}

}  // namespace orvane::platform
