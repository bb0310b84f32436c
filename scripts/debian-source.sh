# Fetches the source package of a Debian package through a private apt configuration: its deb-src
# entries are derived from the machine's own deb entries, and its lists and cache live under the build,
# so the machine's apt state stays untouched. Source it; it defines functions and sets no traps.
#   fetch_debian_source PACKAGE FOLDER   unpacks the source into FOLDER/<package>-<version>/ once and
#                                        prints that folder; the version is the one the machine's apt offers
# Needs dpkg-dev (dpkg-source), which scripts/setup.sh installs.

# The private configuration: a sources list with deb-src entries for every deb entry of the machine's
# one-line lists and deb822 files.
debian_source_apt() {  # work folder
  local work=$1
  mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/etc/sources.list.d"
  : >"$work/etc/sources.list"
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$work/etc/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # Only stanzas whose Types list deb; their Types become deb-src.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
      { n = split($0, line, "\n"); keep = 0
        for (i = 1; i <= n; i++) if (line[i] ~ /^Types:/ && (" " substr(line[i], 7) " ") ~ / deb /) keep = 1
        if (!keep) next
        for (i = 1; i <= n; i++) if (line[i] ~ /^Types:/) line[i] = "Types: deb-src"
        out = line[1]; for (i = 2; i <= n; i++) out = out "\n" line[i]; print out }' \
      "$f" >"$work/etc/sources.list.d/$(basename "$f")"
  done
  echo "-o Dir::Etc::SourceList=$work/etc/sources.list -o Dir::Etc::SourceParts=$work/etc/sources.list.d" \
    "-o Dir::State::Lists=$work/lists -o Dir::Cache=$work/cache -o Dir::State::Status=/var/lib/dpkg/status"
}

fetch_debian_source() {  # package folder
  local package=$1 folder=$2 options
  mkdir -p "$folder"
  # apt-get runs inside the folder, so every path below is made absolute first.
  folder=$(cd "$folder" && pwd)
  local found
  found=$(find "$folder" -maxdepth 1 -type d -name "$package-*" -print -quit)
  if [ -n "$found" ] && [ -f "$found/.fetched" ]; then
    echo "$found"
    return 0
  fi
  options=$(debian_source_apt "$folder/.apt")
  # shellcheck disable=SC2086
  apt-get $options -qq update >&2 || return 1
  # shellcheck disable=SC2086
  (cd "$folder" && apt-get $options -qq source "$package" >&2) || return 1
  found=$(find "$folder" -maxdepth 1 -type d -name "$package-*" -print -quit)
  [ -n "$found" ] || { echo "fetch_debian_source: no source folder of $package" >&2; return 1; }
  touch "$found/.fetched"
  echo "$found"
}
