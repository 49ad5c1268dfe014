#!/usr/bin/env bash
# Starts and stops a throw-away cloud backend (parse-server on its own
# PostgreSQL cluster), both listening on 127.0.0.1 only, on free ports.
#
#   backend.sh start FOLDER   starts it in FOLDER (created; must not exist yet),
#                             waits until it answers and writes its REST
#                             address to FOLDER/server-url
#   backend.sh stop FOLDER    stops both servers and removes FOLDER
#
# The application id is the one the application sends; no REST key is set.
# The master key is made up at each start and stays inside FOLDER.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
app_id="${SONOCRAFT_CLOUD_APP_ID:-C0B5A1F9E7D28}"

usage() {
  echo "usage: $0 start|stop FOLDER" >&2
  exit 2
}

[ $# -eq 2 ] || usage
command="$1"
folder="$2"

# PostgreSQL refuses to run as root: the cluster then belongs to "nobody".
as_db_user() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u nobody -- "$@"
  else
    "$@"
  fi
}

# The Node.js runtime installed next to parse-server (the system's may be too
# old for it); a tree installed before it was pinned uses the system's.
node_runtime() {
  if [ -x "$here/node_modules/.bin/node" ]; then
    echo "$here/node_modules/.bin/node"
  else
    echo node
  fi
}

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

stop_backend() {
  if [ -f "$folder/parse.pid" ]; then
    kill "$(cat "$folder/parse.pid")" 2>/dev/null || true
    # A server a test stopped (SIGSTOP) ends only once it runs again.
    kill -CONT "$(cat "$folder/parse.pid")" 2>/dev/null || true
  fi
  local pgbin
  if [ -f "$folder/pg/data/postmaster.pid" ] && pgbin="$("$here/postgres-bin.sh")"; then
    as_db_user "$pgbin/pg_ctl" -D "$folder/pg/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$folder"
}

# One attempt on fresh free ports; 1 when something did not come up.
start_once() {
  mkdir -p "$folder/pg" "$folder/parse"
  chmod 755 "$folder"
  [ "$(id -u)" -ne 0 ] || chown nobody "$folder/pg"

  local pg_port parse_port master_key
  pg_port="$(free_port)"
  parse_port="$(free_port)"
  master_key="$(od -An -N24 -tx1 /dev/urandom | tr -d ' \n')"

  # A cluster that is thrown away: no durability, quick start.
  as_db_user "$pgbin/initdb" -N -A trust -U postgres -E UTF8 -D "$folder/pg/data" >"$folder/pg/initdb.log" 2>&1 ||
    return 1
  as_db_user "$pgbin/pg_ctl" -D "$folder/pg/data" -l "$folder/pg/server.log" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -p $pg_port -k $folder/pg -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
    start >/dev/null || return 1

  cat >"$folder/parse/config.json" <<EOF2
{
  "appId": "$app_id",
  "masterKey": "$master_key",
  "masterKeyIps": ["127.0.0.1", "::1"],
  "databaseURI": "postgres://postgres@127.0.0.1:$pg_port/postgres",
  "host": "127.0.0.1",
  "port": $parse_port,
  "mountPath": "/parse",
  "serverURL": "http://127.0.0.1:$parse_port/parse",
  "allowClientClassCreation": true,
  "logsFolder": "$folder/parse/logs",
  "logLevel": "error",
  "silent": true
}
EOF2
  chmod 600 "$folder/parse/config.json"

  # parse-server writes ./logs into its working folder.
  (cd "$folder/parse" && exec "$(node_runtime)" "$here/node_modules/parse-server/bin/parse-server" config.json \
    >"$folder/parse/server.log" 2>&1) &
  echo $! >"$folder/parse.pid"

  local url="http://127.0.0.1:$parse_port/parse"
  for _ in $(seq 1 120); do
    if curl -fsS -o /dev/null --max-time 2 "$url/health" 2>/dev/null; then
      echo "$url" >"$folder/server-url"
      return 0
    fi
    kill -0 "$(cat "$folder/parse.pid")" 2>/dev/null || return 1
    sleep 0.5
  done
  return 1
}

start_backend() {
  if [ ! -f "$here/node_modules/parse-server/package.json" ]; then
    echo "backend: parse-server is not installed; run scripts/install-deps.sh" >&2
    exit 1
  fi
  if [ -e "$folder" ]; then
    echo "backend: $folder already exists" >&2
    exit 1
  fi
  pgbin="$("$here/postgres-bin.sh")" || exit 1
  # A free port can be taken by another program before it is used: try again.
  for attempt in 1 2 3; do
    if start_once; then
      return 0
    fi
    echo "backend: attempt $attempt failed; the logs:" >&2
    tail -n 20 "$folder/pg/server.log" "$folder/parse/server.log" >&2 2>/dev/null || true
    stop_backend
  done
  exit 1
}

case "$command" in
  start) start_backend ;;
  stop) stop_backend ;;
  *) usage ;;
esac
