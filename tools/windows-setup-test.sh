#!/usr/bin/env bash
# The Windows installer as a director runs it, under Wine on a private X server:
#   tools/windows-setup-test.sh Util_Ked-<version>-setup.exe WORK_DIR
# In a fresh Wine prefix, French from its first boot: the silent installation (/S)
# lays the programs, qwindows.dll, Qt's French catalogue and the fonts into
# Program Files\Util_Ked, with its shortcuts and its uninstaller registered;
# Util_Ked.exe shows its main window "… Utilitaire pour …" within 30 s; the pool
# window opens from the menu, reads the 18-team list through the Windows file
# dialog and shows its optimised order; the balancing window opens; what the
# program writes goes to %LOCALAPPDATA%\Util_Ked; screenshots of the three windows
# go to docs/screenshots/windows/. The silent uninstallation then removes every
# program file and leaves the user's folder alone.
# KED_SETUP_DISPLAY picks the X display (default: the first free one from :90).
set -euo pipefail

setup=$(realpath "$1")
work=$2
root=$(cd "$(dirname "$0")/.." && pwd)
shots=$root/docs/screenshots/windows
version=$(sed -n 's/^project(Util_Ked VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

step() { echo "[installeur sous Wine] $*"; }
fail() {
  echo "[installeur sous Wine] ÉCHEC : $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$work/failure.png" 2>/dev/null &&
    echo "  écran au moment de l'échec : $work/failure.png" >&2
  exit 1
}
# find_window SECONDS NAME: the id of the visible window whose title matches (none: "").
find_window() {
  timeout "$1" xdotool search --sync --onlyvisible --name "$2" 2>/dev/null | head -1 || true
}
# capture WINDOW FILE: the window once Wine has painted it. A window just mapped
# may still be one flat colour for a few seconds on a busy machine: the capture
# is taken again until it shows more than a handful of colours.
capture() {
  for _ in $(seq 40); do
    import -window "$1" "$2" 2>/dev/null &&
      [ "$(identify -format %k "$2" 2>/dev/null || echo 0)" -gt 8 ] && return 0
    sleep 0.5
  done
  fail "la fenêtre $1 reste vide : $2"
}
# Every Wine step is bounded: a hang fails the test instead of blocking it.
wine_cmd() { timeout 120 wine "$@" 2>/dev/null | tr -d '\r' || true; }
# keys WINDOW KEY...: the keys to that window, once it is the active one. A
# program just started may not take the focus at once (its first seconds under
# Wine): the activation is asked again until the window manager says it is done.
keys() {
  local window=$1
  shift
  for _ in $(seq 40); do
    timeout 5 xdotool windowactivate "$window" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
    sleep 0.5
  done
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || fail "la fenêtre $window ne s'active pas"
  timeout 30 xdotool key --delay 300 "$@" || fail "xdotool key $*"
}

rm -rf "$work"
mkdir -p "$work" "$shots"
work=$(cd "$work" && pwd)

export WINEPREFIX=$work/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A Wine prefix takes its regional settings at its first boot: French from the start.
if ! locale -a 2>/dev/null | grep -qix 'fr_FR.utf8'; then
  localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
fi
export LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 TZ=Europe/Paris
unset WAYLAND_DISPLAY

# The private X server (a director's 1366x768 screen) with a window manager.
display=${KED_SETUP_DISPLAY:-}
if [ -z "$display" ]; then
  for n in $(seq 90 129); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=:$n; break; fi
  done
fi
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
openbox=""
cleanup() {
  timeout 60 wineserver -k 2>/dev/null || true
  [ -z "$openbox" ] || kill "$openbox" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
# A loaded machine may take its time to start a server: up to 30 s.
for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb $display ne démarre pas"
openbox >/dev/null 2>&1 &
openbox=$!

step "préfixe Wine neuf, en français ($WINEPREFIX)"
timeout 300 wineboot --init >/dev/null 2>&1 || fail "wineboot"
timeout 120 wineserver -w || true
decimal=$(wine_cmd reg query 'HKCU\Control Panel\International' /v sDecimal |
          awk '/sDecimal/ {print $NF}')
[ "$decimal" = "," ] || fail "le préfixe Wine n'est pas français (séparateur décimal « $decimal »)"

step "installation silencieuse : $(basename "$setup") /S"
timeout 300 wine "$setup" /S || fail "l'installeur a échoué"
timeout 300 wineserver -w || true
program="$WINEPREFIX/drive_c/Program Files/Util_Ked"
for file in Util_Ked.exe ked-cli.exe Desinstaller.exe Qt6Core.dll Qt6Widgets.dll \
            platforms/qwindows.dll styles/qwindowsvistastyle.dll \
            imageformats/qjpeg.dll translations/qtbase_fr.qm \
            libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll fonts/DejaVuSans.ttf \
            qt.conf licences/Util_Ked.txt Util_Ked.bck Poules.frf Util_Ked.hlp; do
  [ -f "$program/$file" ] || fail "Program Files\\Util_Ked\\$file manque"
done
[ ! -e "$program/Qt6Test.dll" ] && ! ls "$program"/ked_*tests.exe >/dev/null 2>&1 ||
  fail "l'installation contient des fichiers de test"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Util_Ked.lnk"
desktop="$WINEPREFIX/drive_c/users/Public/Desktop/Util_Ked.lnk"
[ -f "$shortcut" ] || fail "pas d'entrée Util_Ked dans le menu Démarrer"
[ -f "$desktop" ] || fail "pas de raccourci Util_Ked sur le bureau"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Util_Ked'
wine_cmd reg query "$uninstall_key" /v UninstallString | grep -q 'Desinstaller.exe' ||
  fail "le désinstalleur n'est pas inscrit dans « Applications et fonctionnalités »"
installed_version=$(wine_cmd "C:\\Program Files\\Util_Ked\\ked-cli.exe" --version)
[ "$installed_version" = "$version" ] || fail "ked-cli.exe --version : « $installed_version »"
step "installé : $(find "$program" -type f | wc -l) fichiers, $(du -sm "$program" | cut -f1) Mo"

step "démarrage de Util_Ked.exe sur l'écran $DISPLAY"
started=$(date +%s.%N)
(cd "$WINEPREFIX/drive_c" &&
   timeout 600 wine "C:\\Program Files\\Util_Ked\\Util_Ked.exe" >"$work/util_ked.log" 2>&1) &
main=$(find_window 30 'Utilitaire pour')
[ -n "$main" ] || fail "pas de fenêtre « Utilitaire pour … » en 30 s"
elapsed=$(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
step "fenêtre principale « $(xdotool getwindowname "$main") » en $elapsed s"
sleep 2
capture "$main" "$shots/main.png"

step "fenêtre des poules (menu « par Quatre » > « Poule : Ordre des Tours »)"
keys "$main" alt+q t
pool=$(find_window 20 'Gestion de Poules')
[ -n "$pool" ] || fail "la fenêtre des poules ne s'ouvre pas"
empty_caption=$(xdotool getwindowname "$pool")
# The first button, "Chargement des données Importées d'Internet", has the focus.
keys "$pool" space
sleep 3
teams=$(timeout 60 winepath -w "$root/tests/pool/data/eighteen.txt" 2>/dev/null | tr -d '\r' || true)
[ -n "$teams" ] || fail "winepath"
timeout 60 xdotool type --delay 30 "$teams" || fail "xdotool type"
timeout 10 xdotool key Return || fail "xdotool key Return"
for _ in $(seq 60); do
  [ "$(xdotool getwindowname "$pool")" != "$empty_caption" ] && break
  sleep 0.5
done
caption=$(xdotool getwindowname "$pool")
[ "$caption" != "$empty_caption" ] || fail "la liste des 18 équipes n'a pas été chargée"
step "poule chargée : « $caption »"
sleep 2
capture "$pool" "$shots/pool.png"
# The 18 teams' optimised order, computed at loading: its tab.
timeout 20 xdotool mousemove --window "$pool" 360 75 click 1 || fail "onglet « Ordre des Tours Optimisé »"
sleep 2
capture "$pool" "$shots/pool-optimised.png"

step "fenêtre de l'équilibrage (menu « par Paires » > « Serpentin Optimisé »)"
keys "$main" alt+p Down Down Return
balancing=$(find_window 20 'Equilibrage des Sections')
[ -n "$balancing" ] || fail "la fenêtre de l'équilibrage ne s'ouvre pas"
sleep 2
capture "$balancing" "$shots/balancing.png"

step "deuxième démarrage : il passe la main à la copie ouverte et s'arrête"
if ! (cd "$WINEPREFIX/drive_c" &&
      timeout 30 wine "C:\\Program Files\\Util_Ked\\Util_Ked.exe" >"$work/second.log" 2>&1); then
  fail "le deuxième Util_Ked.exe ne s'est pas arrêté en 30 s"
fi
[ "$(xdotool search --onlyvisible --name 'Utilitaire pour' | wc -l)" -eq 1 ] ||
  fail "deux fenêtres principales après le deuxième démarrage"

# What the program wrote (the pool's import folder) is in the user's folder.
local_app_data=$(timeout 60 winepath -u "$(wine_cmd cmd /c echo %LOCALAPPDATA%)" 2>/dev/null || true)
user_folder="$local_app_data/Util_Ked"
[ -f "$user_folder/poules.ini" ] || fail "poules.ini n'est pas dans %LOCALAPPDATA%\\Util_Ked"
[ ! -e "$program/poules.ini" ] || fail "poules.ini a été écrit dans Program Files"
timeout 60 wineserver -k || true
sleep 1

step "désinstallation silencieuse"
timeout 300 wine "C:\\Program Files\\Util_Ked\\Desinstaller.exe" /S || fail "le désinstalleur a échoué"
timeout 300 wineserver -w || true
if [ -e "$program" ] && [ -n "$(find "$program" -type f)" ]; then
  fail "fichiers restés après la désinstallation : $(find "$program" -type f | head -5)"
fi
[ ! -e "$shortcut" ] && [ ! -e "$desktop" ] || fail "des raccourcis sont restés"
! timeout 120 wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "l'inscription du désinstalleur est restée"
[ -f "$user_folder/poules.ini" ] || fail "la désinstallation a touché au dossier de l'utilisateur"
step "désinstallé ; le dossier de l'utilisateur reste ($user_folder)"
step "captures : $shots/{main,pool,pool-optimised,balancing}.png"
