#!/usr/bin/env python3
"""Start-up time and idle memory of Quentara against a minimal Qt Widgets program.

The clock starts in this runner, just before the process is started, and stops at the time the
program reports for its first painted frame (both read CLOCK_MONOTONIC). Program and reference
runs alternate, after warm-up runs of both that are not counted; a run that fails, prints no frame
time or takes longer than the timeout stops the benchmark and shows the program's error output.

Cases:
  first start      a fresh copy of the program folder without a settings file, for every run
  with settings    a copy that has been started and closed once, so its settings file exists
  no print service as "with settings", with the print service pointed at an address nobody answers
  idle memory      RSS and PSS 5 s after the start, with settings

Usage: startup_runner.py BUILD_DIR [--runs N] [--warmup N] [--memory-runs N] [--timeout S]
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
from benchstats import median, percentile, result_line  # noqa: E402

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
    parser.add_argument("--timeout", type=float, default=30.0)
    args = parser.parse_args()

    program_folder = os.path.join(args.build, "Quentara")
    # Built outside the program folder; each copy of the folder gets it beside the program.
    bench_program = os.path.join(args.build, "bench", "bench_startup")
    reference = [os.path.abspath(os.path.join(args.build, "tools", "bench", "startup", "reference_window"))]
    for needed in (bench_program, reference[0]):
        if not os.access(needed, os.X_OK):
            sys.exit("missing {} (build the targets bench_startup and reference_window)".format(needed))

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
        start(program, settled, env, args.timeout)  # the first start writes the settings file
        if not os.path.exists(os.path.join(settled, SETTINGS_FILE)):
            raise RunFailed("the first start left no settings file in " + settled)
        no_printing = dict(env, CUPS_SERVER=UNANSWERED_PRINT_SERVICE)

        cases = [
            ("start-up, first start", lambda: fresh_copy("first"), env),
            ("start-up, with settings", lambda: settled, env),
            ("start-up, no print service", lambda: settled, no_printing),
        ]
        lines = []
        for what, folder_of, case_env in cases:
            times = {"program": [], "reference": []}
            for run in range(args.warmup + args.runs):
                folder = folder_of()
                _, program_ms, _ = start([os.path.join(folder, "bench_startup")], folder, case_env, args.timeout)
                _, reference_ms, _ = start(reference, work, case_env, args.timeout)
                if run >= args.warmup:
                    times["program"].append(program_ms)
                    times["reference"].append(reference_ms)
            lines.append(result_line(what, "ms", times["program"], times["reference"],
                                     "<= 1.3" if what != "start-up, no print service" else "as with one"))
            print("{:28} program {:7.1f} ms (p90 {:7.1f}), reference {:7.1f} ms (p90 {:7.1f}), {} runs each".format(
                what, median(times["program"]), percentile(times["program"], 0.9),
                median(times["reference"]), percentile(times["reference"], 0.9), args.runs), flush=True)

        rss = {"program": [], "reference": []}
        pss = {"program": [], "reference": []}
        for _ in range(args.memory_runs):
            for side, command, cwd in (("program", program, settled), ("reference", reference, work)):
                r, p = idle_memory(command, cwd, env, args.timeout)
                rss[side].append(r / 1024)
                pss[side].append(p / 1024)
        lines.append(result_line("idle memory 5 s after start, RSS", "MiB", rss["program"], rss["reference"], "<= 1.3"))
        lines.append(result_line("idle memory 5 s after start, PSS", "MiB", pss["program"], pss["reference"], "<= 1.5"))
        print("idle memory: program RSS {:.1f} / PSS {:.1f} MiB, reference RSS {:.1f} / PSS {:.1f} MiB".format(
            median(rss["program"]), median(pss["program"]), median(rss["reference"]), median(pss["reference"])))
        for line in lines:
            print(line)
    except RunFailed as failure:
        sys.exit("start-up benchmark failed: {}".format(failure))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
