#!/usr/bin/env bash
# A desktop compositor's session and system buses of the test's own: no services to start,
# nothing on them but what the test starts. Sourced after XServer.sh (work, pids, skip).

start_desktop_buses() {
    cat >"$work/bus.conf" <<CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/>
  </policy>
</busconfig>
CONFIG
    local bus
    for bus in DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS; do
        dbus-daemon --config-file="$work/bus.conf" --fork --print-address=3 --print-pid=4 \
            3>"$work/$bus.address" 4>"$work/$bus.pid" || skip "no D-Bus daemon could be started"
        pids+=("$(cat "$work/$bus.pid")")
        export "$bus=$(head -1 "$work/$bus.address")"
    done
}
