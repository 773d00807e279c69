#!/usr/bin/env python3
"""Rides a fair player for a while on many seeds, starting again after every death, and tells how
much of the riding and how many of the lava deaths fall in the sections that hold water.

The doll cannot curl up in water, so a river where the lava runs at full speed turns into a trap.
Run it after changing a water section, the current or the lava. It fails when water sections hold
more than a quarter of the lava deaths.
"""

import argparse
import collections
import concurrent.futures
import json
import pathlib
import subprocess
import sys

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build" / "release"
MAX_WATER_SHARE = 0.25


def water_sections():
    """The sections whose template marks them as holding water."""
    names = set()
    for template in BUILD.glob("share/**/Game/Sections/*.template.json"):
        if json.loads(template.read_text())["BraskenWorldSection"].get("isWaterSection"):
            names.add(template.name.removesuffix(".template.json"))
    return names


def ride(seed, seconds):
    """One state a second, alive or at a death; a death ends its ride and the next begins."""
    script = "start-run\npilot 1\nstate\n" * seconds
    output = subprocess.run([BUILD / "bin" / "kerfu-playtest", "--seed", str(seed), "-"],
                            input=script, stdout=subprocess.PIPE, text=True, check=True).stdout
    return [json.loads(line) for line in output.splitlines() if line.startswith("{")]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seeds", type=int, default=12)
    parser.add_argument("--seconds", type=int, default=600, help="of riding on each seed")
    parser.add_argument("--jobs", type=int, default=4)
    arguments = parser.parse_args()
    wet = water_sections()

    riding = collections.Counter()
    lava = collections.Counter()
    where = collections.Counter()
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        rides = pool.map(lambda seed: ride(seed, arguments.seconds),
                         range(1, arguments.seeds + 1))
        for states in rides:
            for state in states:
                section = state.get("section")
                if section is None:
                    continue
                if not state["dead"]:
                    riding[section in wet] += 1
                elif state["deathType"] == "Lava":
                    lava[section in wet] += 1
                    where[section] += 1

    time_share = riding[True] / max(sum(riding.values()), 1)
    death_share = lava[True] / max(sum(lava.values()), 1)
    print(f"water sections ({', '.join(sorted(wet))}): {time_share:.1%} of {sum(riding.values())} s "
          f"of riding, {lava[True]} of {sum(lava.values())} lava deaths ({death_share:.1%})")
    print("lava deaths by section:", dict(where.most_common()))
    if death_share > MAX_WATER_SHARE:
        return f"water sections hold more than {MAX_WATER_SHARE:.0%} of the lava deaths"
    return 0


if __name__ == "__main__":
    sys.exit(main())
