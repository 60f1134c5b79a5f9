#!/usr/bin/python3
"""Drops files on the X window at a point of the screen, as a file manager of a Linux desktop does:
an XDND drag source offering the files as text/uri-list.

    xdnd_drop.py RESULT X Y PATH...

X and Y are the point in the root window's coordinates; each PATH is a Unix path, sent as a
percent-encoded file:// URI on a line of its own ended by CR LF. Once the target has taken the
drop and said it has finished with it, writes "finished" to the file RESULT and exits 0; otherwise
writes why, on one line, and exits 1. (A Windows program under Wine that starts this one cannot
wait for it or read its exit status: it waits for the file.)

Wine asks for the list while it handles the first position message and waits only about half a
second for it, so every request for the selection is answered as soon as it comes, at every step.
"""

import os
import sys
import time
import urllib.parse

from Xlib import X, Xatom, display, protocol

XDND_VERSION = 5
TIMEOUT = 10.0  # seconds for each answer of the target


class Drop:
    def __init__(self, paths):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.atom = self.display.intern_atom
        self.uri_list = self.atom("text/uri-list")
        self.selection = self.atom("XdndSelection")
        self.data = b"".join(
            b"file://" + urllib.parse.quote(path.encode("utf-8")).encode("ascii") + b"\r\n" for path in paths)
        # The source's own window: it owns the selection and receives the target's answers.
        self.source = self.root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent)
        self.source.set_selection_owner(self.selection, X.CurrentTime)
        self.display.sync()

    def target_at(self, x, y):
        """The window under the point that takes drops: the first on the way down from the root
        with XdndAware, and the point in it."""
        window = self.root
        while True:
            child = window.translate_coords(self.root, x, y).child
            if not child:
                return None
            aware = child.get_full_property(self.atom("XdndAware"), X.AnyPropertyType)
            if aware and aware.value:
                return child
            window = child

    def send(self, target, message, data):
        event = protocol.event.ClientMessage(
            window=target, client_type=self.atom(message), data=(32, (data + [0] * 5)[:5]))
        target.send_event(event, event_mask=X.NoEventMask)
        self.display.flush()

    def answer(self, request):
        """Gives the file list to whoever asks for it as text/uri-list; refuses anything else."""
        property_atom = request.property or request.target
        if request.selection == self.selection and request.target == self.uri_list:
            request.requestor.change_property(property_atom, self.uri_list, 8, self.data)
        else:
            property_atom = X.NONE
        notify = protocol.event.SelectionNotify(
            time=request.time, requestor=request.requestor, selection=request.selection, target=request.target,
            property=property_atom)
        request.requestor.send_event(notify, event_mask=X.NoEventMask)
        self.display.flush()

    def wait_for(self, message):
        """The data of the target's next client message of that type, answering selection requests
        meanwhile; None after the time-out."""
        wanted = self.atom(message)
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            while self.display.pending_events():
                event = self.display.next_event()
                if event.type == X.SelectionRequest:
                    self.answer(event)
                elif event.type == X.ClientMessage and event.client_type == wanted:
                    return event.data[1]
            time.sleep(0.005)
        return None

    def run(self, x, y):
        target = self.target_at(x, y)
        if target is None:
            return "no window that takes drops at %d,%d" % (x, y)
        source = self.source.id
        self.send(target, "XdndEnter", [source, XDND_VERSION << 24, self.uri_list])
        self.send(target, "XdndPosition", [source, 0, (x << 16) | y, X.CurrentTime, self.atom("XdndActionCopy")])
        status = self.wait_for("XdndStatus")
        if status is None:
            return "the target did not answer the position"
        if not status[1] & 1:
            self.send(target, "XdndLeave", [source])
            return "the target refused the drop"
        self.send(target, "XdndDrop", [source, 0, X.CurrentTime])
        if self.wait_for("XdndFinished") is None:
            return "the target did not finish the drop"
        return None


def main():
    if len(sys.argv) < 5:
        print("usage: xdnd_drop.py RESULT X Y PATH...", file=sys.stderr)
        return 2
    try:
        failure = Drop(sys.argv[4:]).run(int(sys.argv[2]), int(sys.argv[3]))
    except Exception as error:  # said in the result, which the test reads
        failure = "%s: %s" % (type(error).__name__, error)
    with open(sys.argv[1] + ".new", "w") as result:
        result.write(failure or "finished")
    os.replace(sys.argv[1] + ".new", sys.argv[1])
    return 1 if failure else 0


if __name__ == "__main__":
    sys.exit(main())
