#!/usr/bin/env python3
"""A damaged profile never keeps the game from starting, and never costs the player a good save.

    damaged_profile.py PLAYTEST

From a profile that has played a run, each kind of file in it is in turn filled with garbage,
emptied or cut in half; the game must still start and play, and the best distance must survive
every file but the save game itself. A flipped bit in the save's record must bring back the
backup's balance; a save of a newer version must be kept and the player told of it; and a
preferences.json of a hundred thousand stray keys must not slow the start. Then the game plays a
run on a read-only and on a full disk; afterwards the save must be as good as before. Those two
need a mount namespace, and are skipped where there is none.
"""

import hashlib
import json
import os
import pathlib
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
PLAYTEST = pathlib.Path(sys.argv[1]).resolve()
SAVE_GAME = "savegame"
TAG_SIZE = 4 + 32
TAG_MARKER = (0x5A7E0D16).to_bytes(4, "little")
# Comes back to the cave through a short run, so that the caches of both scenes are read.
REPLAY = "start-run\ncoast 4\nto-cave\nwait 1\nstate\n"
LOOK = "wait 1\nstate\n"


class Failed(Exception):
    pass


def play_lines(profile, script, what):
    """Runs the script on the profile; answers every JSON line that it printed."""
    result = subprocess.run([PLAYTEST, "--seed", "2", "--profile", profile, "-"], input=script,
                            capture_output=True, text=True, timeout=300, check=False)
    if result.returncode != 0:
        raise Failed(f"{what}: the game failed (status {result.returncode})\n{result.stderr}")
    return [json.loads(line) for line in result.stdout.splitlines()]


def play(profile, script, what):
    """Runs the script on the profile; answers its last `state`."""
    return play_lines(profile, script, what)[-1]


def save_key():
    text = (ROOT / "resources" / "settings.json").read_text()
    halves = json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))["saveKey"]
    masked, mask = (bytes.fromhex(halves[half]) for half in ("maskedKey", "keyMask"))
    return bytes(a ^ b for a, b in zip(masked, mask)).hex()


def opened(path):
    """The record inside a save file's envelope."""
    envelope = path.read_bytes()
    return subprocess.run(["openssl", "enc", "-d", "-aes-256-cbc", "-K", save_key(), "-iv",
                           envelope[:16].hex()], input=envelope[16:], capture_output=True,
                          check=True).stdout


def sealed(record):
    vector = os.urandom(16)
    return vector + subprocess.run(["openssl", "enc", "-aes-256-cbc", "-K", save_key(), "-iv",
                                    vector.hex()], input=record, capture_output=True,
                                   check=True).stdout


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


def fresh_copy(good, scratch, name):
    profile = scratch / name
    shutil.rmtree(profile, ignore_errors=True)
    shutil.copytree(good, profile)
    return profile


def check_flipped_bits(good, scratch):
    """Whichever bit of the record flips, the game starts with the backup's balance."""
    record = opened(good / "data" / f"{SAVE_GAME}.dat")
    # A backup of a thousand coins more, so that it shows which file was read. Its tag, after the
    # end of the record, is a marker and the SHA-256 of the record.
    backup = bytearray(record[:-TAG_SIZE])
    coins_by_ad = int.from_bytes(backup[48:52], "little", signed=True) + 1000
    backup[48:52] = coins_by_ad.to_bytes(4, "little", signed=True)
    backup += TAG_MARKER + hashlib.sha256(backup).digest()
    profile = fresh_copy(good, scratch, "backup")
    (profile / "data" / f"{SAVE_GAME}.old").write_bytes(sealed(bytes(backup)))
    latest = play(profile, LOOK, "the good profile")["balance"]
    (profile / "data" / f"{SAVE_GAME}.dat").unlink()
    expected = play(profile, LOOK, "the backup alone")["balance"]
    if expected != latest + 1000:
        raise Failed(f"the backup alone: a balance of {expected}, not {latest + 1000}")
    bits = [0, len(record) * 8 - 1] + random.Random(3).sample(range(len(record) * 8), 10)
    for bit in bits:
        flipped = bytearray(record)
        flipped[bit // 8] ^= 1 << bit % 8
        profile = fresh_copy(good, scratch, "flipped")
        (profile / "data" / f"{SAVE_GAME}.old").write_bytes(sealed(bytes(backup)))
        (profile / "data" / f"{SAVE_GAME}.dat").write_bytes(sealed(bytes(flipped)))
        balance = play(profile, LOOK, f"bit {bit} of the record flipped")["balance"]
        if balance != expected:
            raise Failed(f"bit {bit} flipped: a balance of {balance}, where the backup has "
                         f"{expected} and the damaged file {latest}")
    print(f"ok   {len(bits)} bits of {len(record) * 8} flipped in turn: the backup's balance "
          f"{expected} each time, not the latest {latest}", flush=True)


def check_newer_version(good, scratch):
    """A save of minor version 14 outlives a start, a run and a quit, and the player hears of it."""
    newer = bytearray(opened(good / "data" / f"{SAVE_GAME}.dat"))
    newer[6:8] = (14).to_bytes(2, "little")
    profile = fresh_copy(good, scratch, "newer")
    for ending in (".dat", ".old"):
        (profile / "data" / (SAVE_GAME + ending)).write_bytes(sealed(bytes(newer)))
    script = ("start-run\ncoast 4\nclick GameScreen/Pause\nclick PauseScreen/ToCave\n"
              "until scene 2\nwait 2\nui\nto-cave\nstart-run\ncoast 4\nto-cave\n")
    texts = [text for line in play_lines(profile, script, "a newer save") if "texts" in line
             for text in line["texts"]]
    if not any("newer version of the game" in text for text in texts):
        raise Failed(f"a newer save: the player was not told; the screen said {texts}")
    kept = [path.name for path in (profile / "data").iterdir()
            if path.name.startswith(SAVE_GAME) and opened(path) == newer]
    if not kept:
        raise Failed("a newer save: no file holds it after a start, a run and a quit")
    print(f"ok   a newer save is kept as {', '.join(sorted(kept))}, and the player was told",
          flush=True)


def check_stray_keys(good, scratch):
    """A hundred thousand stray keys in the preferences: the title comes as soon as with a
    damaged preferences file, which the game refuses in the same way."""
    # Both are refused, so the age is asked again before the title.
    script = ("wait 3\nclick AgeEntry/Dialog/Content/Slider\nclick AgeEntry/Dialog/Options/0\n"
              "until screen SplashScreen\nstate\n")

    stored = json.loads((good / "data" / "preferences.json").read_text())
    damaged = "{" + json.dumps(stored)[:40]
    stored.update({f"stray{i}": i for i in range(100_000)})
    stray = json.dumps(stored)

    def start(preferences):
        # A fresh copy each time, since the age that is given is stored.
        profile = fresh_copy(good, scratch, "preferences")
        (profile / "data" / "preferences.json").write_text(preferences)
        begun = time.monotonic()
        state = play(profile, script, "the start")
        return time.monotonic() - begun, state

    # Taken in turn, twice each, and the quicker of each kept: tests run beside this one.
    timings = [start(preferences) for _ in range(2) for preferences in (damaged, stray)]
    (usual, state), (took, strayed) = (min(timings[i::2], key=lambda t: t[0]) for i in (0, 1))
    if took > usual + 1 or strayed["balance"] != state["balance"]:
        raise Failed(f"stray keys: the title after {took:.2f} s (else {usual:.2f} s), with a "
                     f"balance of {strayed['balance']} (else {state['balance']})")
    print(f"ok   stray keys: the title after {took:.2f} s (else {usual:.2f} s), balance "
          f"{strayed['balance']}", flush=True)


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
            check_flipped_bits(good, scratch)
            check_newer_version(good, scratch)
            check_stray_keys(good, scratch)
            check_small_disks(good, best, scratch)
        except Failed as failure:
            sys.exit(f"FAIL {failure}")


if __name__ == "__main__":
    os.umask(0o022)
    main()
