#!/bin/bash
# Runs an end-to-end test on a private D-Bus session bus of its own
# configuration: its one service folder holds only what the tests start by
# activation there (the accessibility bus), none of the desktop's standard
# service folders, so that no desktop portal or other service installed on
# the machine answers in the test's place. The bus listens on an abstract
# socket and its folder goes with it: nothing is left behind.
#   private-bus.sh SECONDS SCRIPT ARGS...
# The test script runs with HUEDORA_E2E_DBUS=1 set, for SECONDS at most.
set -euo pipefail
seconds=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/services"
# The accessibility bus's launcher where this system installs it.
launcher=$(sed -n 's/^Exec=//p' /usr/share/dbus-1/services/org.a11y.Bus.service 2>/dev/null | head -n 1)
launcher=${launcher:-/usr/libexec/at-spi-bus-launcher}
printf '[D-BUS Service]\nName=org.a11y.Bus\nExec=%s\n' "$launcher" >"$folder/services/org.a11y.Bus.service"
cat >"$folder/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$folder/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
status=0
HUEDORA_E2E_DBUS=1 timeout --kill-after=5 "$seconds" \
    dbus-run-session --config-file="$folder/bus.conf" -- bash "$@" || status=$?
exit "$status"
