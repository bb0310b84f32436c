#!/usr/bin/env bash
# The proof of the committed copybooks: the copybook compiler lays out each into a folder of its
# own with its areas' bytes and a manifest of every area and uniquely named item, and
# scripts/cobol-check.sh has the host's COBOL compiler show that it lays them out the same.
set -euo pipefail
qvcopyc=${1:?usage: cobol_proof.sh qvcopyc folder cobol-check.sh copybook...}
work=${2:?}
check=${3:?}
shift 3
rm -rf "$work"
for copybook in "$@"; do
  name=$(basename "$copybook")
  "$qvcopyc" --proof "$work/${name%.*}" "$copybook"
done
# The drivers COPY the copybooks by a path that must end by column 72: a short one, from inside.
cd "$work"
bash "$check" .
