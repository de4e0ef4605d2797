"""The game's templates (content/prefabs/*.json): the hoses that tie hand
tools to their machines.

A hose is one object tagged "Thread" with a line renderer, a HangingCurve
that lets its middle points hang in a soft curve between its two ends, and
a HoseRenderer that draws the line through all its points. The tool's
HoseAttacher pins the first point to the machine and drags the last one
with the tool; a hose created from "Thread" is named "Thread(Clone)".
"""
from pieces import comp, obj

HOSE_POINTS = 9


def hose(name, length, colour, width, swing=0.04):
    """A hose template of HOSE_POINTS points laid out along x; its length in world units."""
    points = ["P%d" % i for i in range(HOSE_POINTS)]
    paths = ["%s/%s" % (name, p) for p in points]
    step = length / (HOSE_POINTS - 1)
    template = obj(name, [
        comp("LineRenderer", startWidth=width, endWidth=width, startColor=colour, endColor=colour,
             material="hose", sortingLayer="Default", sortingOrder=5),
        comp("HangingCurve", points=paths, length=length, swing=swing, swingPeriod=2.6),
        comp("HoseRenderer", hosePoints=paths),
    ], children=[obj(p, position=(i * step, 0)) for i, p in enumerate(points)])
    template["tag"] = "Thread"
    return template


PREFABS = [
    # file, template
    ("prefabs/thread.json", lambda: hose("Thread", 10.0, "#3D405B", 0.22)),
    ("prefabs/thread_1.json", lambda: hose("Thread 1", 7.5, "#E07A2F", 0.2)),
    ("prefabs/shower_thread.json", lambda: hose("Shower Thread", 9.0, "#3E8EDE", 0.22)),
]
