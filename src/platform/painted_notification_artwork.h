#pragma once
// The picture of an immediate notification: a card in the palette's colours with a header naming the
// program and the palette, the title, and the body.

#include <QImage>
#include <QString>

#include "reminders/notification_artwork.h"

namespace orvane::platform {

inline constexpr const char* kNotificationArtworkFileName = "orvane-notification.png";

// 600 × 260; the body line is left out when the body is empty.
QImage drawNotificationArtwork(const QString& title, const QString& body, const NotificationPalette& palette);

// Writes the picture as a PNG in the data directory.
class PaintedNotificationArtwork : public NotificationArtwork {
 public:
  explicit PaintedNotificationArtwork(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

  std::filesystem::path write(const std::string& title, const std::string& body,
                              const NotificationPalette& palette) override;

 private:
  std::filesystem::path dataDir_;
};

}  // namespace orvane::platform
