#!/usr/bin/env python3
"""A damaged profile never keeps the game from starting, and never costs the player a good save.

    damaged_profile.py PLAYTEST

From a profile that has played a run, each kind of file in it is in turn filled with garbage,
emptied or cut in half; the game must still start and play, and the best distance must survive
every file but the save game itself. Then the game plays a run on a read-only and on a full disk;
afterwards the save must be as good as before. Those two need a mount namespace, and are skipped
where there is none.
"""

import hashlib
import json
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
PLAYTEST = pathlib.Path(sys.argv[1]).resolve()
SAVE_GAME = "savegame"
# Comes back to the cave through a short run, so that the caches of both scenes are read.
REPLAY = "start-run\ncoast 4\nto-cave\nwait 1\nstate\n"
LOOK = "wait 1\nstate\n"


class Failed(Exception):
    pass


def play(profile, script, what):
    """Runs the script on the profile; answers its last `state`."""
    result = subprocess.run([PLAYTEST, "--seed", "2", "--profile", profile, "-"], input=script,
                            capture_output=True, text=True, timeout=300, check=False)
    if result.returncode != 0:
        raise Failed(f"{what}: the game failed (status {result.returncode})\n{result.stderr}")
    return json.loads(result.stdout.splitlines()[-1])


def damages(content):
    noise = random.Random(len(content)).randbytes(max(len(content), 64))
    yield "garbage", noise
    yield "empty", b""
    yield "cut in half", content[:len(content) // 2]


def files_of(profile):
    """With the settings that a player may put beside the save, which the game never writes."""
    shutil.copy(ROOT / "resources" / "settings.json", profile / "data")
    return sorted(path for path in profile.rglob("*") if path.is_file())


def digest(folder):
    files = sorted(p for p in folder.rglob("*") if p.is_file())
    return {str(p.relative_to(folder)): hashlib.sha256(p.read_bytes()).hexdigest() for p in files}


def check_damaged_files(good, best, scratch):
    cases = [([original.relative_to(good)], damage, content) for original in files_of(good)
             for damage, content in damages(original.read_bytes())]
    # With nothing good left to fall back on, the game starts afresh.
    cases.append(([pathlib.Path("data", SAVE_GAME + ending) for ending in (".dat", ".old")],
                  "garbage", b"\x17" * 300))
    for names, damage, content in cases:
        what = f"{' and '.join(map(str, names))} {damage}"
        profile = scratch / "damaged"
        shutil.rmtree(profile, ignore_errors=True)
        shutil.copytree(good, profile)
        for name in names:
            (profile / name).write_bytes(content)
        kept = play(profile, REPLAY, what)["bestDistance"]
        again = play(profile, LOOK, f"{what}, started again")["bestDistance"]
        if (len(names) == 1 and kept != best) or again != kept:
            raise Failed(f"{what}: the best distance went from {best} to {kept}, then {again}")
        print(f"ok   {what}: best distance {kept}", flush=True)


def on_small_disk(good, scratch, setup, script):
    """Plays the script on a copy of the profile in a disk of its own; answers the copy after."""
    disk = scratch / "disk"
    after = scratch / "after"
    shutil.rmtree(after, ignore_errors=True)
    disk.mkdir(exist_ok=True)
    size_kb = sum(p.stat().st_size for p in good.rglob("*") if p.is_file()) // 1024 + 1024
    shell = f"""set -e
        mount -t tmpfs -o size={size_kb}k tmpfs "$1"
        cp -a "$2/." "$1"
        {setup}
        status=0
        "$4" --seed 2 --profile "$1" - < "$5" > /dev/null 2> "$3.log" || status=$?
        rm -f "$1/filler"
        mkdir -p "$3" && cp -a "$1/." "$3"
        exit $status"""
    script_file = scratch / "script.txt"
    script_file.write_text(script)
    status = subprocess.run(
        ["unshare", "-m", "bash", "-c", shell, "-", disk, good, after, PLAYTEST, script_file],
        check=False).returncode
    log = pathlib.Path(f"{after}.log").read_text() if pathlib.Path(f"{after}.log").exists() else ""
    return status, after, log


def check_small_disks(good, best, scratch):
    if subprocess.run(["unshare", "-m", "true"], capture_output=True, check=False).returncode:
        print("skip read-only and full disks: no mount namespace here")
        return
    run = "start-run\ncoast 600\nto-cave\nwait 2\n"
    for what, setup in [
        ("read-only disk", 'mount -o remount,ro "$1"'),
        ("full disk", 'dd if=/dev/zero of="$1/filler" bs=4k 2> /dev/null || true'),
    ]:
        before = digest(good)
        status, after, log = on_small_disk(good, scratch, setup, run)
        if status != 0:
            raise Failed(f"{what}: the game failed (status {status})\n{log}")
        if what == "read-only disk" and digest(after) != before:
            raise Failed(f"{what}: files changed")
        kept = play(after, LOOK, f"after the {what}")["bestDistance"]
        if kept < best:
            raise Failed(f"{what}: the best distance went from {best} to {kept}")
        warnings = log.count(" warning: ")
        print(f"ok   {what}: best distance {kept}, {warnings} warnings", flush=True)


def main():
    with tempfile.TemporaryDirectory() as folder:
        scratch = pathlib.Path(folder)
        good = scratch / "good"
        # Twice through a run and the cave, so that every file has had a backup made.
        best = play(good, "start-run\ncoast 600\nto-cave\n" * 2 + LOOK, "the good profile")
        best = best["bestDistance"]
        if best <= 0:
            raise Failed("the good profile has no best distance")
        print(f"the good profile: best distance {best}")
        try:
            check_damaged_files(good, best, scratch)
            check_small_disks(good, best, scratch)
        except Failed as failure:
            sys.exit(f"FAIL {failure}")


if __name__ == "__main__":
    os.umask(0o022)
    main()
