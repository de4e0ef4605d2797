# apt-get that shares the machine: sourced by the scripts that install
# Debian packages (tools/install_deps.sh, tools/web.sh).
#
#   source tools/apt.sh
#   apt_get update                      # as root (sudo when not root)
#   apt_get install -y --no-install-recommends PACKAGE...
#   apt_get --as-me -o Dir::State::Lists=DIR update   # a private apt folder
#
# Another apt (a second test command, a booting machine's daily upgrade)
# may hold the package locks. dpkg's lock is waited for by apt itself
# (DPkg::Lock::Timeout); the package lists' lock, which `apt-get update`
# takes and that option does not cover, is waited for here: while apt-get
# says it could not get a lock, it is tried again every few seconds. Both
# waits end after APT_LOCK_WAIT seconds (default 900).

apt_get() {
  local as=(sudo) log status started=$SECONDS said=0 wait_limit=${APT_LOCK_WAIT:-900}
  [ "$(id -u)" -eq 0 ] && as=()
  if [ "${1:-}" = --as-me ]; then
    as=()
    shift
  fi
  log=$(mktemp)
  while :; do
    # apt-get's own status, whatever the caller's set -e and pipefail.
    {
      "${as[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o "DPkg::Lock::Timeout=$wait_limit" "$@" && status=0 || status=$?
      echo "$status" >"$log.status"
    } 2>&1 | tee "$log"
    status=$(cat "$log.status")
    if [ "$status" -eq 0 ] || ! grep -q -e 'Could not get lock' -e 'Unable to lock' -e 'Unable to acquire' "$log"; then
      break
    fi
    if [ $((SECONDS - started)) -ge "$wait_limit" ]; then
      echo "apt: another apt still holds its lock after ${wait_limit} s (APT_LOCK_WAIT); giving up" >&2
      break
    fi
    [ "$said" -eq 1 ] || echo "apt: another apt holds the lock; waiting for it (up to ${wait_limit} s)" >&2
    said=1
    sleep 3
  done
  rm -f "$log" "$log.status"
  return "$status"
}
