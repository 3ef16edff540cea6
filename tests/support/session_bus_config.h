#pragma once
// A session bus for tests, without service directories: the standard session configuration would
// start any service installed on the machine (a notification daemon, a keyring) as soon as a test
// asks for one.

#include <string>

namespace orvane::testing {

// The configuration of a bus listening at `address` (a D-Bus address such as "unix:path=…").
inline std::string sessionBusConfig(const std::string& address) {
  return R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>)" +
         address + R"(</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
}

}  // namespace orvane::testing
