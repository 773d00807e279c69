#!/usr/bin/env python3
"""Rides many tracks with and without skill, at both physics steps, and sums up how they ended.

Run it after changing the doll, the lava or the track. It fails when a ride breaks the physics, or
when steering stops paying.
"""

import argparse
import collections
import concurrent.futures
import json
import pathlib
import statistics
import subprocess
import sys

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build" / "release"

# Graphics quality decides the physics step.
QUALITY_BY_STEP = {"1/60": "High", "1/30": "Medium"}
TIME_LIMIT = 300
MAX_JOINT_GAP = 0.2
# Seconds in a row that the ground may stand between the camera and the living doll.
MAX_HIDDEN = 1
# Metres per second over a whole ride. A living doll that is slower has been stuck.
MIN_MEAN_SPEED = 20
COAST_MEDIAN = (200, 1500)
MIN_PILOT_MEDIAN = 2000


def ride(command, quality, seed):
    output = subprocess.run(
        [BUILD / "bin" / "kerfu-playtest", "--seed", str(seed), "--quality", quality, "-"],
        input=f"start-run\n{command} {TIME_LIMIT}\nstate\n",
        stdout=subprocess.PIPE, text=True, check=True).stdout
    return json.loads(output.splitlines()[-1])


def has_pit(section):
    template = next(BUILD.glob(f"share/**/Sections/{section}.template.json"))
    return "Game/Track/Pit" in template.read_text()


def fault_of(state):
    if None in (state["distance"], state["speed"], *state["position"]):
        return "not a number"
    if state["maxJointGap"] > MAX_JOINT_GAP:
        return f"a joint opened {state['maxJointGap']:.2f} m"
    if state["longestHidden"] > MAX_HIDDEN:
        return f"the ground hid the doll for {state['longestHidden']:.1f} s in {state['section']}"
    if state["deathType"] == "Pit" and not has_pit(state["section"]):
        return f"fell through {state['section']}"
    if not state["dead"] and state["distance"] < MIN_MEAN_SPEED * TIME_LIMIT:
        return f"stuck in {state['section']}"
    return None


def measure(pool, command, step, seeds):
    """Prints one line, and answers the median distance and the faults."""
    states = list(pool.map(lambda seed: ride(command, QUALITY_BY_STEP[step], seed), seeds))
    distances = [state["distance"] or 0 for state in states]
    median = statistics.median(distances)
    endings = collections.Counter(state["deathType"] for state in states)
    gap = max(state["maxJointGap"] or 0 for state in states)
    hidden = max(state["longestHidden"] for state in states)
    print(f"{command} at {step} s: median {median:.0f} m ({min(distances):.0f} to "
          f"{max(distances):.0f}), widest gap {gap:.2f} m, doll hidden at most {hidden:.2f} s, "
          f"{dict(endings)}", flush=True)
    return median, [f"{command} at {step} s, seed {seed}: {fault}"
                    for seed, fault in zip(seeds, map(fault_of, states)) if fault]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=4)
    arguments = parser.parse_args()
    seeds = range(1, arguments.seeds + 1)

    faults = []
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for step in QUALITY_BY_STEP:
            coast, coast_faults = measure(pool, "coast", step, seeds)
            pilot, pilot_faults = measure(pool, "pilot", step, seeds)
            faults += coast_faults + pilot_faults
            if not COAST_MEDIAN[0] <= coast <= COAST_MEDIAN[1]:
                faults.append(f"at {step} s, coasting should end at {COAST_MEDIAN} m")
            if pilot < max(MIN_PILOT_MEDIAN, 2 * coast):
                faults.append(f"at {step} s, skill does not pay")
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
