#!/usr/bin/env bash
# The install scripts wait for another apt's locks instead of failing: with
# a stand-in apt-get whose `update` finds the lists' lock held twice, and
# a dpkg-query that finds every package missing, tools/install_deps.sh must
# try again until the lock is free, pass apt its dpkg-lock wait, and install.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
echo "$*" >>"$APT_CALLS"
case " $* " in
  *" update "*)
    tries=$(grep -c ' update' "$APT_CALLS")
    if [ "$tries" -le 2 ]; then
      echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
      echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
      exit 100
    fi ;;
esac
exit 0
STANDIN
printf '#!/usr/bin/env bash\nexit 1\n' >"$work/bin/dpkg-query"     # nothing installed
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$work/bin/sudo"        # when not root
chmod +x "$work/bin"/*
export APT_CALLS="$work/calls"
fail() { echo "apt_lock_test: $*" >&2; cat "$APT_CALLS" >&2 2>/dev/null || true; exit 1; }

PATH="$work/bin:$PATH" bash "$root/tools/install_deps.sh" >"$work/out.log" 2>&1 ||
  { cat "$work/out.log" >&2; fail "install_deps.sh failed while another apt held the lock for a moment"; }
[ "$(grep -c ' update$' "$APT_CALLS")" -eq 3 ] || fail "apt-get update was not tried again until the lock was free"
grep -q 'waiting for it' "$work/out.log" || fail "the wait was not said"
grep -q '^-o DPkg::Lock::Timeout=[0-9]* install -y' "$APT_CALLS" || fail "apt-get install was not told to wait for dpkg's lock"

# A lock that stays held: after APT_LOCK_WAIT seconds, one line and a failure, not a hang.
printf '#!/usr/bin/env bash\necho "E: Could not get lock /var/lib/apt/lists/lock" >&2\nexit 100\n' >"$work/bin/apt-get"
if APT_LOCK_WAIT=1 PATH="$work/bin:$PATH" bash "$root/tools/install_deps.sh" >"$work/out.log" 2>&1; then
  fail "install_deps.sh passed though the lock was never free"
fi
grep -q 'still holds its lock after 1 s' "$work/out.log" || { cat "$work/out.log" >&2; fail "a lock that stays held was not said"; }
echo "apt_lock_test: passed"
