#!/usr/bin/env bash
# check_mime.sh <shared-mime-info package file> <scratch dir>
# Builds a MIME database from the package file alone, as a desktop does at install, and
# checks that it knows the project file type: its pattern, its parent type and its comments.
# update-mime-database skips what it cannot read with a message but still succeeds, so any
# message fails the check, and so does a type that did not come out whole.
set -euo pipefail
package=$1
scratch=$2
type=application/x-sorvanta-project

xmllint --noout "$package"

rm -rf "$scratch"
mkdir -p "$scratch/mime/packages"
cp "$package" "$scratch/mime/packages/"
# With the scratch folder among the data folders it does not print its note about them.
messages=$(XDG_DATA_DIRS="$scratch" XDG_DATA_HOME="$scratch" update-mime-database "$scratch/mime" 2>&1)
if [ -n "$messages" ]; then
    echo "update-mime-database: $messages"
    exit 1
fi

status=0
expect_line() {
    if ! grep -qxF "$2" "$scratch/mime/$1"; then
        echo "the MIME database's $1 lacks: $2"
        status=1
    fi
}
expect_line globs2 "50:$type:*.sorvanta"
expect_line subclasses "$type application/json"
expect_line "$type.xml" '  <comment>Sorvanta site plan</comment>'
expect_line "$type.xml" '  <comment xml:lang="zh_CN">Sorvanta 方案文件</comment>'
exit $status
