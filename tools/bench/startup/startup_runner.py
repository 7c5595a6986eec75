#!/usr/bin/env python3
"""Start-up time and idle memory of Quentara against two Qt Widgets programs.

The references: "empty", an MDI main window and nothing else (reference_window), and "same frame",
a plain Qt Widgets program that shows the same first frame as Quentara, its menus, tool row with
the same pictures and status bar, without database, sound or hidden windows (same_frame_reference).

The clock starts in this runner, just before the process is started, and stops at the time the
program reports for its first painted frame (both read CLOCK_MONOTONIC); all three programs report
it with the same FirstFrameProbe. Program and reference runs alternate (program, empty, same
frame, program, ...), after warm-up runs of both that are not counted; a run that fails, prints no frame
time or takes longer than the timeout stops the benchmark and shows the program's error output.

Cases:
  first start      a fresh copy of the program folder without a settings file, for every run
  with settings    a copy that has been started and closed once, so its settings file exists
  no print service as "with settings", with the print service pointed at an address nobody answers
  idle memory      RSS and PSS 5 s after the start, with settings
  first sound      the program only: the sound of a correct answer played right after the first
                   frame, time from that request, and from the process start, until the audio
                   output reports that it plays (needs a sound server); and the same with a drill
                   opened at the first frame, whose correct-answer sound is asked for at once

The load average is printed before and after the runs.

Usage: startup_runner.py BUILD_DIR [--runs N] [--warmup N] [--memory-runs N] [--sound-runs N] [--timeout S]
Needs a display (run_startup_bench.sh provides one with Xvfb).
"""

import argparse
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from benchstats import load_average, median, percentile, result_line  # noqa: E402

SETTINGS_FILE = "Quentara.ini"
UNANSWERED_PRINT_SERVICE = "10.255.255.1:631"


class RunFailed(Exception):
    pass


def start(command, cwd, env, timeout, stay=False):
    """Starts the command; returns (process, milliseconds to the first frame, start time in ns).

    Without stay the program quits after its report and is waited for; with stay it keeps running."""
    errors = tempfile.TemporaryFile()
    started = time.monotonic_ns()
    process = subprocess.Popen(command + (["--stay"] if stay else []), cwd=cwd, env=env,
                               stdout=subprocess.PIPE, stderr=errors)
    deadline = time.monotonic() + timeout
    output = b""
    try:
        while b"\n" not in output:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise RunFailed("{} took longer than {} s".format(command[0], timeout))
            ready, _, _ = select.select([process.stdout], [], [], remaining)
            if ready:
                chunk = os.read(process.stdout.fileno(), 4096)
                if not chunk:
                    break
                output += chunk
        if not stay:
            process.wait(timeout=max(0.1, deadline - time.monotonic()))
            if process.returncode != 0:
                raise RunFailed("{} ended with {}".format(command[0], process.returncode))
        words = output.decode(errors="replace").split()
        if len(words) < 2 or words[0] != "first-frame":
            raise RunFailed("{} reported no first frame".format(command[0]))
        return process, (int(words[1]) - started) / 1e6, started
    except (RunFailed, subprocess.TimeoutExpired) as failure:
        if process.poll() is None:
            process.kill()
            process.wait()
        errors.seek(0)
        raise RunFailed("{}\n{}".format(failure, errors.read().decode(errors="replace")))
    finally:
        errors.close()


def first_sound(command, cwd, env, timeout, how="--first-sound"):
    """Milliseconds from the first frame (when the sound is asked for, after a drill was opened with
    how="--drill-sound") and from the process start until the first sound plays; None when it does
    not play."""
    started = time.monotonic_ns()
    try:
        done = subprocess.run(command + [how], cwd=cwd, env=env, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise RunFailed("{} took longer than {} s".format(command[0], timeout))
    reported = dict(line.split()[:2] for line in done.stdout.decode(errors="replace").splitlines()
                    if len(line.split()) >= 2)
    if "first-frame" not in reported:
        raise RunFailed("{} reported no first frame\n{}".format(command[0], done.stderr.decode(errors="replace")))
    if reported.get("first-sound", "none") == "none":
        return None
    frame, sound = int(reported["first-frame"]), int(reported["first-sound"])
    return (sound - frame) / 1e6, (sound - started) / 1e6


def report_first_sound(program, cwd, env, args, how, what, when):
    """Prints when the first sound asked for `how` plays, after the first frame and the process start."""
    after_frame, after_start = [], []
    for _ in range(args.sound_runs):
        measured = first_sound(program, cwd, env, args.timeout, how)
        if measured:
            after_frame.append(measured[0])
            after_start.append(measured[1])
    if after_frame:
        print("{}: plays {:.1f} ms {} (p90 {:.1f}), {:.1f} ms after the process start (p90 {:.1f}); {} of {} runs "
              "played".format(what, median(after_frame), when, percentile(after_frame, 0.9), median(after_start),
                              percentile(after_start, 0.9), len(after_frame), args.sound_runs))
    elif args.sound_runs:
        print("{}: none played (no sound server?)".format(what))


def memory_kib(pid):
    values = {}
    with open("/proc/{}/smaps_rollup".format(pid)) as rollup:
        for line in rollup:
            parts = line.split()
            if parts and parts[0] in ("Rss:", "Pss:"):
                values[parts[0][:-1]] = int(parts[1])
    return values["Rss"], values["Pss"]


def idle_memory(command, cwd, env, timeout):
    process, _, started = start(command, cwd, env, timeout, stay=True)
    try:
        time.sleep(max(0.0, 5.0 - (time.monotonic_ns() - started) / 1e9))
        return memory_kib(process.pid)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--memory-runs", type=int, default=3)
    parser.add_argument("--sound-runs", type=int, default=9)
    parser.add_argument("--timeout", type=float, default=30.0)
    args = parser.parse_args()

    program_folder = os.path.join(args.build, "Quentara")
    # Built outside the program folder; each copy of the folder gets it beside the program.
    bench_program = os.path.join(args.build, "bench", "bench_startup")
    bench_folder = os.path.abspath(os.path.join(args.build, "tools", "bench", "startup"))
    references = {"empty": [os.path.join(bench_folder, "reference_window")],
                  "same frame": [os.path.join(bench_folder, "same_frame_reference")]}
    for needed in [bench_program] + [command[0] for command in references.values()]:
        if not os.access(needed, os.X_OK):
            sys.exit("missing {} (build the targets bench_startup, reference_window and same_frame_reference)"
                     .format(needed))
    print("load average before the runs: {}".format(load_average()), flush=True)

    env = dict(os.environ)
    work = tempfile.mkdtemp(prefix="quentara-startup-")
    try:
        def fresh_copy(name):
            folder = os.path.join(work, name)
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(program_folder, folder)
            shutil.copy2(bench_program, folder)
            if os.path.exists(os.path.join(folder, SETTINGS_FILE)):
                os.remove(os.path.join(folder, SETTINGS_FILE))
            return folder

        settled = fresh_copy("settled")
        program = [os.path.join(settled, "bench_startup")]
        # The first start, closed as a user closes it, writes the settings file.
        start(program + ["--settle"], settled, env, args.timeout)
        if not os.path.exists(os.path.join(settled, SETTINGS_FILE)):
            raise RunFailed("the first start left no settings file in " + settled)
        no_printing = dict(env, CUPS_SERVER=UNANSWERED_PRINT_SERVICE)

        cases = [
            ("start-up, first start", lambda: fresh_copy("first"), env),
            ("start-up, with settings", lambda: settled, env),
            ("start-up, no print service", lambda: settled, no_printing),
        ]
        lines = []
        sides = ["program"] + list(references)
        goals = {"empty": "report", "same frame": "<= 1.15"}
        for what, folder_of, case_env in cases:
            times = {side: [] for side in sides}
            for run in range(args.warmup + args.runs):
                folder = folder_of()
                measured = {"program": start([os.path.join(folder, "bench_startup")], folder, case_env,
                                             args.timeout)[1]}
                for name, command in references.items():
                    measured[name] = start(command, work, case_env, args.timeout)[1]
                if run >= args.warmup:
                    for side in sides:
                        times[side].append(measured[side])
            for name in references:
                goal = goals[name] if what != "start-up, no print service" else "as with one"
                lines.append(result_line("{} [{}]".format(what, name), "ms", times["program"], times[name], goal))
            print("{:28} program {:7.1f} ms (p90 {:7.1f}); {}; {} runs each".format(
                what, median(times["program"]), percentile(times["program"], 0.9),
                "; ".join("{} {:7.1f} ms (p90 {:7.1f})".format(name, median(times[name]), percentile(times[name], 0.9))
                          for name in references), args.runs), flush=True)

        rss = {side: [] for side in sides}
        pss = {side: [] for side in sides}
        commands = [("program", program, settled)] + [(name, command, work) for name, command in references.items()]
        for _ in range(args.memory_runs):
            for side, command, cwd in commands:
                r, p = idle_memory(command, cwd, env, args.timeout)
                rss[side].append(r / 1024)
                pss[side].append(p / 1024)
        for name in references:
            rss_goal, pss_goal = ("<= 1.15", "<= 1.2") if name == "same frame" else ("report", "report")
            lines.append(result_line("idle RSS 5 s after start [{}]".format(name), "MiB", rss["program"], rss[name],
                                     rss_goal))
            lines.append(result_line("idle PSS 5 s after start [{}]".format(name), "MiB", pss["program"], pss[name],
                                     pss_goal))
        print("idle memory (RSS / PSS MiB): " + "; ".join(
            "{} {:.1f} / {:.1f}".format(side, median(rss[side]), median(pss[side])) for side in sides))
        report_first_sound(program, settled, env, args, "--first-sound", "first sound, asked for at the first frame",
                           "later")
        report_first_sound(program, settled, env, args, "--drill-sound",
                           "first sound of a drill opened at the first frame, asked for at once", "after the frame")
        print("load average after the runs: {}".format(load_average()))
        print("LOAD|start-up|{}".format(load_average()))
        for line in lines:
            print(line)
    except RunFailed as failure:
        sys.exit("start-up benchmark failed: {}".format(failure))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
