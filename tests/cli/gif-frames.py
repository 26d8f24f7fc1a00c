#!/usr/bin/python3
"""Reads causim's --gif output with Pillow, a decoder of its own, and checks every frame
against the pictures a run of that many ticks writes: the model area (--model-png) at the
top left, the graph (--png) under it past a 4-pixel grey band, grey where the narrower one
leaves room. Also the number of frames and their times, from the model's speed and --gif-every.

usage: gif-frames.py CAUSIM EXAMPLES_DIR WORK_DIR"""
import os
import subprocess
import sys

from PIL import Image

GREY = (192, 192, 192)
BAND = 4


def run(causim, *args):
    done = subprocess.run([causim, *args], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"causim {' '.join(args)}: status {done.returncode}\n{done.stderr}")


def tick_ms(model):
    # The environment: method, clock, time unit, interval between ticks in milliseconds; the
    # window's timer runs a tick every interval, 10 ms at the least.
    lines = open(model, encoding="cp1252", newline="").read().split("\r\n")
    at = next(i for i, line in enumerate(lines) if line.startswith("AMBIENTE"))
    return max(int(lines[at + 4]), 10)


def check_times(name, durations, every, tick):
    """A frame lasts `every` ticks: the frames so far end within 5 ms of that many ticks' time
    (a GIF counts hundredths), none shorter than the 20 ms viewers play as written."""
    frame_ms = every * tick
    shown = 0
    for index, duration in enumerate(durations):
        shown += duration
        if frame_ms < 20:
            if duration != 20:
                sys.exit(f"{name}: frame {index} lasts {duration} ms, expected 20")
        elif duration < 20 or abs(shown - (index + 1) * frame_ms) > 5:
            sys.exit(f"{name}: frames 0 to {index} last {shown} ms, expected "
                     f"{(index + 1) * frame_ms}")


def check(causim, model, work, ticks, every, extra=()):
    name = f"{os.path.basename(model)} --ticks {ticks} --gif-every {every} {' '.join(extra)}"
    gif = os.path.join(work, "anim.gif")
    run(causim, "--simulate", model, "--ticks", str(ticks), "--gif", gif, "--gif-every",
        str(every), *extra)
    frames = list(range(0, ticks + 1, every))
    with Image.open(gif) as animation:
        if animation.n_frames != len(frames):
            sys.exit(f"{name}: {animation.n_frames} frames, expected {len(frames)}")
        durations = []
        for index, tick in enumerate(frames):
            animation.seek(index)
            durations.append(animation.info.get("duration"))
            frame = animation.convert("RGB")
            area_png = os.path.join(work, "area.png")
            graph_png = os.path.join(work, "graph.png")
            run(causim, "--simulate", model, "--ticks", str(tick), "--model-png", area_png,
                "--png", graph_png, *extra)
            area = Image.open(area_png).convert("RGB")
            graph = Image.open(graph_png).convert("RGB")
            width = max(area.width, graph.width)
            height = area.height + BAND + graph.height
            if frame.size != (width, height):
                sys.exit(f"{name}: frame size {frame.size}, expected {(width, height)}")
            expected = Image.new("RGB", (width, height), GREY)
            expected.paste(area, (0, 0))
            expected.paste(graph, (0, area.height + BAND))
            if frame.tobytes() != expected.tobytes():
                diff = [(x, y) for y in range(height) for x in range(width)
                        if frame.getpixel((x, y)) != expected.getpixel((x, y))]
                sys.exit(f"{name}: frame {index} (tick {tick}) differs at {len(diff)} pixels, "
                         f"first {diff[:5]}")
        check_times(name, durations, every, tick_ms(model))
    print(f"ok {name}: {len(frames)} frames, {durations[:4]} ms")


def main():
    causim, examples, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    models = sorted(os.path.join(examples, f) for f in os.listdir(examples) if f.endswith(".csm"))
    for model in models:
        check(causim, model, work, 12, 4)
    check(causim, models[0], work, 5, 1, ("--method", "euler", "--area-size", "300x200"))
    check(causim, models[-1], work, 7, 3, ("--graph-size", "900x60"))
    # A speed faster than viewers play: the shortest time they keep.
    fast = os.path.join(work, "rapido.csm")
    lines = open(models[0], encoding="cp1252", newline="").read().split("\r\n")
    at = next(i for i, line in enumerate(lines) if line.startswith("AMBIENTE"))
    lines[at + 4] = "1"
    open(fast, "w", encoding="cp1252", newline="").write("\r\n".join(lines))
    check(causim, fast, work, 4, 2)
    # A speed that is no whole number of hundredths: the frames share out the rounding.
    lines[at + 4] = "15"
    open(fast, "w", encoding="cp1252", newline="").write("\r\n".join(lines))
    check(causim, fast, work, 12, 3)


if __name__ == "__main__":
    main()
