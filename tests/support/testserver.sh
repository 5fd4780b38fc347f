#!/usr/bin/env bash
# Starts or stops the MariaDB server that the whole test run shares.
#   testserver.sh start|stop FOLDER SOCKET BOVITRAK
# The server is initialised and started with the program's own commands
# (`bovitrak --install-command`, `bovitrak --server-command`), so it runs with
# the options of the managed server. It listens only on SOCKET; every test
# makes its own database on it.
set -euo pipefail
action=$1 folder=$2 socket=$3 bovitrak=${4:-}
datadir=$folder/data
pidfile=$folder/mariadbd.pid
log=$folder/mariadbd.err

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
  mkdir -p "$folder" "$(dirname "$socket")"
  chmod 700 "$(dirname "$socket")"
  mapfile -t install < <(QT_QPA_PLATFORM=offscreen "$bovitrak" --install-command "$datadir")
  mapfile -t server < <(QT_QPA_PLATFORM=offscreen "$bovitrak" --server-command "$folder" "$socket")
  ((${#install[@]} > 1 && ${#server[@]} > 1)) || { echo "bovitrak gave no server command" >&2; exit 1; }
  "${install[@]}" >"$folder/install.log" 2>&1
  # Commits need not reach the disk in a test run.
  "${server[@]}" --innodb-flush-log-at-trx-commit=2 </dev/null >/dev/null 2>&1 &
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
