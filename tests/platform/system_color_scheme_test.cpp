/*
 * Checks how SystemColorScheme combines two sources: the desktop portal's color-scheme and, when
 * that gives no preference or no answer, a hint from the application palette. A fake portal on a
 * private bus supplies the first, and the fixture sets the second. Each test sets the palette and
 * portal before it connects, because the starting preference is formed then. Later changes go
 * through the portal, followed by a round trip or a wait for the signal, before the preference and
 * the number of announcements are compared.
 */
#include "platform/system_color_scheme.h"

#include <gtest/gtest.h>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>

#include "platform/fake_portal.h"
#include "platform/private_session_bus.h"

namespace orvane {
namespace {

using platform::SystemColorScheme;
using testing::FakePortal;
using testing::PrivateSessionBus;

const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");

// Used both to inspect the fake's reply and as the round trip in settle(). The arguments go in the
// order Read takes them, group before key.
QDBusMessage readColorScheme() {
  QDBusMessage read = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
  read << kAppearance << kColorScheme;
  return read;
}

class SystemColorSchemeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bus = new PrivateSessionBus; }
  static void TearDownTestSuite() { delete bus; }

  void SetUp() override { originalPalette = QGuiApplication::palette(); }
  // The scheme goes before the portal and the connection it listens to. The palette belongs to the
  // whole application, so it is put back for the tests that follow.
  void TearDown() override {
    scheme.reset();
    portal.reset();
    QDBusConnection::disconnectFromBus(kClientName);
    QGuiApplication::setPalette(originalPalette);
  }

  // The application palette stands for the platform's until the app applies a theme of its own.
  static void usePalette(bool dark) {
    // Starts from the current palette and changes only the window colour, so dark and light differ
    // in nothing else.
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x22, 0x24) : QColor(0xF4, 0xF4, 0xF0));
    QGuiApplication::setPalette(palette);
  }

  void startPortal(uint colorScheme) { portal = std::make_unique<FakePortal>(bus->address(), colorScheme); }

  std::unique_ptr<SystemColorScheme> connect() {
    return std::make_unique<SystemColorScheme>(QDBusConnection::connectToBus(bus->address(), kClientName));
  }

  // A round trip to the portal: its signals sent before have then reached this side's event queue.
  void settle() {
    // Goes out on the scheme's own connection, so the reply cannot overtake signals sent earlier.
    // Not for use while reads are held: the call would block until it times out.
    QDBusConnection(kClientName).call(readColorScheme());
    QCoreApplication::processEvents();
  }

  static inline PrivateSessionBus* bus = nullptr;
  static inline const QString kClientName = QStringLiteral("orvane-client");
  QPalette originalPalette;
  std::unique_ptr<FakePortal> portal;
  std::unique_ptr<SystemColorScheme> scheme;
};

TEST_F(SystemColorSchemeTest, AtStartThePortalDecidesAndNoPreferenceKeepsThePalettesHint) {
  struct Case {
    uint portalValue;
    bool paletteIsDark;
    bool expectDark;
  };
  // With the portal at 1 or 2 the palette must not matter, so each value is tried with both
  // palettes. 0 and the unknown 7 must follow the palette.
  const Case cases[] = {
      {1, false, true}, {1, true, true},   {2, true, false}, {2, false, false},
      {0, true, true},  {0, false, false}, {7, true, true},  // unknown values mean no preference
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "portal " << c.portalValue << ", dark palette " << c.paletteIsDark);
    usePalette(c.paletteIsDark);
    startPortal(c.portalValue);

    scheme = connect();

    EXPECT_EQ(scheme->prefersDark(), c.expectDark);
    scheme.reset();
    portal.reset();
  }
}

TEST_F(SystemColorSchemeTest, FakePortalWrapsTheValueInTwoVariantsAsDesktopPortalsDo) {
  startPortal(1);

  const QDBusMessage reply =
      QDBusConnection::connectToBus(bus->address(), kClientName).call(readColorScheme());

  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);
  // The signature names only the outer variant; the inner one shows up only by unpacking the
  // argument, as the next lines do.
  EXPECT_EQ(reply.signature(), QStringLiteral("v"));
  const QVariant outer = reply.arguments().value(0).value<QDBusVariant>().variant();
  ASSERT_EQ(outer.metaType(), QMetaType::fromType<QDBusVariant>());
  EXPECT_EQ(outer.value<QDBusVariant>().variant(), QVariant(1u));
}

TEST_F(SystemColorSchemeTest, ColorSchemeChangesUpdateThePreferenceAndAnnounceOnlyRealChanges) {
  struct Case {
    uint startValue;
    bool paletteIsDark;
    uint newValue;
    bool expectDark;
    int expectAnnouncements;
  };
  // Announcements count flips of the preference, not of the portal's value. From 0 to 2 on a light
  // palette the value changes but the preference is light both times, so none is expected; from 1
  // to 0 on the same palette it goes from dark to light, so one is.
  const Case cases[] = {
      {2, false, 1, true, 1},  {1, false, 2, false, 1},  // a flip either way
      {1, false, 0, false, 1}, {2, true, 0, true, 1},    // no preference falls back to the palette
      {0, true, 2, false, 1},  {1, false, 1, true, 0},   // the same preference again is no change
      {0, false, 2, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "from " << c.startValue << " to " << c.newValue << ", dark palette " << c.paletteIsDark);
    usePalette(c.paletteIsDark);
    startPortal(c.startValue);
    scheme = connect();
    // A loaded machine may answer the first read after the scheme stopped waiting for it: that answer
    // is the start, not a change.
    settle();
    QSignalSpy announced(scheme.get(), &SystemColorScheme::changed);

    portal->changeSetting(kAppearance, kColorScheme, c.newValue);
    settle();

    EXPECT_EQ(scheme->prefersDark(), c.expectDark);
    EXPECT_EQ(announced.count(), c.expectAnnouncements);
    scheme.reset();
    portal.reset();
    // A fresh connection for the next case: a signal of this one still queued must not reach it.
    QDBusConnection::disconnectFromBus(kClientName);
  }
}

// The palette is light at the start and dark by the time the portal drops its preference. Falling
// back must use the hint from the start; reading the palette again would take the app's own dark
// theme for the platform's wish and keep it dark.
TEST_F(SystemColorSchemeTest, NoPreferenceGoesBackToThePlatformsHintNotTheAppsOwnPalette) {
  usePalette(false);
  startPortal(1);
  scheme = connect();
  ASSERT_TRUE(scheme->prefersDark());
  usePalette(true);  // as the app does once it applies its dark theme

  portal->changeSetting(kAppearance, kColorScheme, 0);
  settle();

  EXPECT_FALSE(scheme->prefersDark());
}

// Each call gets one half of the pair right: first the group, then the key. Taken for the
// color-scheme, either value would turn the preference light, 0 through the light palette and 2
// directly, so matching on one half alone would show.
TEST_F(SystemColorSchemeTest, OtherSettingsAreIgnored) {
  usePalette(false);
  startPortal(1);
  scheme = connect();
  QSignalSpy announced(scheme.get(), &SystemColorScheme::changed);

  portal->changeSetting(kAppearance, QStringLiteral("contrast"), 0);
  portal->changeSetting(QStringLiteral("org.gnome.desktop.interface"), kColorScheme, 2);
  settle();

  EXPECT_TRUE(scheme->prefersDark());
  EXPECT_EQ(announced.count(), 0);
}

TEST_F(SystemColorSchemeTest, APortalTooSlowForTheFirstFrameStillDecidesWhenItAnswers) {
  usePalette(false);
  startPortal(1);
  // Held before the scheme connects, or its first read could be answered at once.
  portal->holdReads();
  scheme = connect();
  EXPECT_FALSE(scheme->prefersDark());  // the palette's hint, for now
  // The spy is in place before the reads are released, so the late answer cannot slip past it.
  QSignalSpy announced(scheme.get(), &SystemColorScheme::changed);
  portal->answerHeldReads();
  EXPECT_TRUE(announced.wait(10'000));
  EXPECT_TRUE(scheme->prefersDark());
}

TEST_F(SystemColorSchemeTest, WithoutAPortalOrABusThePalettesHintStands) {
  for (const bool paletteIsDark : {false, true}) {
    SCOPED_TRACE(::testing::Message() << "dark palette " << paletteIsDark);
    usePalette(paletteIsDark);

    // Here the bus is up but nobody owns the portal's name; the scheme below has no bus at all.
    EXPECT_EQ(connect()->prefersDark(), paletteIsDark);
    const SystemColorScheme withoutBus(QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("orvane-none")));
    EXPECT_EQ(withoutBus.prefersDark(), paletteIsDark);
  }
  // Both passes of the loop use this name, so it is closed once, after them; TearDown() closes the
  // other connection.
  QDBusConnection::disconnectFromBus(QStringLiteral("orvane-none"));
}

}  // namespace
}  // namespace orvane
