#!/usr/bin/env bash
# Starts or stops the MariaDB server that the whole test run shares.
#   testserver.sh start|stop FOLDER SOCKET
# The server listens only on SOCKET; every test makes its own database on it.
set -euo pipefail
action=$1 folder=$2 socket=$3
datadir=$folder/data
pidfile=$folder/mariadbd.pid
log=$folder/mariadbd.err
mariadbd=$(command -v mariadbd || echo /usr/sbin/mariadbd)

stop_server() {
  if [[ -f $pidfile ]]; then
    pid=$(cat "$pidfile")
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    rm -f "$pidfile"
  fi
}

case $action in
start)
  stop_server
  rm -rf "$folder"
  mkdir -p "$folder/tmp" "$(dirname "$socket")"
  chmod 700 "$(dirname "$socket")"
  user_args=()
  [[ $(id -u) -eq 0 ]] && user_args=(--user=root)
  mariadb-install-db --no-defaults --datadir="$datadir" "${user_args[@]}" \
    --auth-root-authentication-method=socket --skip-test-db --skip-name-resolve >"$folder/install.log" 2>&1
  "$mariadbd" --no-defaults --datadir="$datadir" --socket="$socket" --pid-file="$pidfile" \
    --log-error="$log" --tmpdir="$folder/tmp" --skip-networking --lower-case-table-names=1 \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_slovak_ci \
    --innodb-buffer-pool-size=256M --innodb-flush-log-at-trx-commit=2 "${user_args[@]}" \
    </dev/null >/dev/null 2>&1 &
  disown
  for _ in $(seq 1 300); do
    if mariadb --no-defaults --socket="$socket" -e 'SELECT 1' >/dev/null 2>&1; then exit 0; fi
    sleep 0.1
  done
  echo "test server did not start:" >&2
  tail -n 20 "$log" >&2 || true
  exit 1
  ;;
stop)
  stop_server
  ;;
esac
