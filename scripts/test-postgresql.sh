#!/usr/bin/env bash
# Wczytanie sieci przykładowej z prawdziwego serwera PostgreSQL: tymczasowy
# klaster na 127.0.0.1, schemat "dbo", dane z data/, wczytanie programem i
# porównanie pliku sieci z tym, który powstał z bazy SQLite. Serwer jest
# zatrzymywany na końcu w każdym przypadku.
set -euo pipefail

BUILD=${1:-build}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CLI="$ROOT/$BUILD/run/taksatura-cli"
WZOR="$ROOT/$BUILD/run/FDane.bin"
PGBIN=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
PORT=${TKS_PG_PORT:-55432}

if [ -z "$PGBIN" ]; then echo "Brak serwera PostgreSQL (pakiet postgresql)." >&2; exit 1; fi
if [ "$(id -u)" -ne 0 ]; then RUNPG="sudo -u postgres"; else RUNPG="runuser -u postgres --"; fi

BASE=$(mktemp -d)
chmod 755 "$BASE"
zatrzymaj() {
  $RUNPG "$PGBIN/pg_ctl" -D "$BASE/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$BASE"
}
trap zatrzymaj EXIT

echo secret > "$BASE/pw"
chown postgres "$BASE" "$BASE/pw"
$RUNPG "$PGBIN/initdb" -D "$BASE/data" -U postgres --pwfile="$BASE/pw" \
  --auth-local=trust --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >/dev/null
$RUNPG "$PGBIN/pg_ctl" -D "$BASE/data" -l "$BASE/server.log" -w -t 30 \
  -o "-p $PORT -c listen_addresses=127.0.0.1 -k $BASE -c fsync=off" start >/dev/null

export PGPASSWORD=secret
PSQL="psql -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p $PORT -U postgres"
$PSQL -c "CREATE DATABASE siec" >/dev/null
$PSQL -d siec -c "CREATE SCHEMA dbo" >/dev/null
PGOPTIONS="-c search_path=dbo" $PSQL -d siec -f "$ROOT/data/schemat.sql" -f "$ROOT/data/siec.sql" >/dev/null

WYNIK="$BASE/FDane_pg.bin"
"$CLI" build-network --db "postgresql://postgres:secret@127.0.0.1:$PORT/siec" --out "$WYNIK" > "$BASE/podsumowanie.json"

if cmp -s "$WYNIK" "$WZOR"; then
  echo "PostgreSQL: plik sieci identyczny z wczytanym z SQLite ($(stat -c %s "$WYNIK") B)."
else
  echo "PostgreSQL: plik sieci RÓŻNI SIĘ od wczytanego z SQLite." >&2
  "$CLI" dump-network --network "$WYNIK" > "$BASE/pg.json"
  "$CLI" dump-network --network "$WZOR" > "$BASE/sqlite.json"
  diff "$BASE/sqlite.json" "$BASE/pg.json" | head -40 >&2 || true
  exit 1
fi
