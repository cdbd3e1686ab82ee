#!/usr/bin/env python3
"""A marker's score with the program killed between the Save and the answer.

Runs the real program (windowed, on the display given in DISPLAY) ROUNDS times
on one folder. Each time a marker posts one team's score and the program is
killed -9 a random few milliseconds after the request went out, so that some
kills land before the save, some between the save and the answer, some after.
A team whose score was not shown saved is tried again at the next start, as a
marker would (without replace), and must then get 200 or 409, never a second
row. At the end: every score the page showed saved is in the file, and no
team has more than one result.

  markers_kill.py PROGRAM_FOLDER ROUNDS
"""
import http.client
import json
import os
import random
import signal
import socket
import sqlite3
import subprocess
import sys
import threading
import time

folder = sys.argv[1]
rounds = int(sys.argv[2])
db = os.path.join(folder, "Rankery.MDB")


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def call(port, token, method, path, body=None, timeout=8):
    """(status, object), or (0, None) when the connection ended unanswered."""
    try:
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
        data = json.dumps(body).encode() if body is not None else None
        headers = {"Authorization": "Bearer " + token, "Host": "127.0.0.1:%d" % port}
        if data is not None:
            headers["Content-Type"] = "application/json"
        connection.request(method, path, body=data, headers=headers)
        answer = connection.getresponse()
        payload = answer.read()
        return answer.status, json.loads(payload) if payload else None
    except (OSError, http.client.HTTPException, ValueError):
        return 0, None


def start(port):
    with open(os.path.join(folder, "Rankery.INI"), "w", newline="") as ini:
        ini.write("[Application]\r\nLivePage=1\r\nLivePort=%d\r\n" % port)
    program = subprocess.Popen(["./rankery"], cwd=folder, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    deadline = time.time() + 20
    while time.time() < deadline:
        if program.poll() is not None:
            fail("the program ended at its start")
        status, _ = call(port, "0" * 32, "GET", "/mark/api/quiz", timeout=1)
        if status == 403:  # the desk answers: the program is up
            return program
        time.sleep(0.05)
    program.kill()
    fail("the marking API did not answer within 20 s")


def results():
    with sqlite3.connect(db) as connection:
        return connection.execute(
            "SELECT T.TeamName, R.Score, COUNT(*) OVER (PARTITION BY R.TeamID) "
            "FROM Results R JOIN Teams T USING (TeamID)").fetchall()


token = None
shown_saved = {}  # team -> score the page showed saved
pending = []  # teams whose entry was not shown saved
outcomes = {"saved": 0, "unanswered": 0, "conflict": 0}
for i in range(rounds):
    port = free_port()
    program = start(port)
    if token is None:
        link = subprocess.run(["./rankery", "--marker-link", "Sam"], cwd=folder,
                              capture_output=True, text=True, check=True).stdout
        token = link.strip().rsplit("#", 1)[1]
    # A team not shown saved before is entered again first, as a marker would.
    for team in list(pending):
        status, body = call(port, token, "POST", "/mark/api/score",
                            {"round": "Music", "team": team, "score": "5", "joker": False,
                             "replace": False})
        if status == 200:
            shown_saved[team] = "5"
            pending.remove(team)
        elif status == 409:
            pending.remove(team)  # the killed save had gone in: stored once
            outcomes["conflict"] += 1
        else:
            fail("a retry of %s got %s %s" % (team, status, body))
    team = "Team %03d" % i
    answer = {}

    def post():
        answer["reply"] = call(port, token, "POST", "/mark/api/score",
                               {"round": "Music", "team": team, "score": str(i % 10),
                                "joker": False, "replace": False})

    sender = threading.Thread(target=post)
    sender.start()
    time.sleep(random.uniform(0.0, 0.012))
    program.send_signal(signal.SIGKILL)
    program.wait()
    sender.join()
    status, body = answer["reply"]
    if status == 200 and body and body.get("saved"):
        shown_saved[team] = body["score"]
        outcomes["saved"] += 1
    else:
        pending.append(team)
        outcomes["unanswered"] += 1
    # The page server notices its program's end and goes too.
    time.sleep(0.05)

stored = results()
doubled = [row for row in stored if row[2] > 1]
if doubled:
    fail("teams with more than one result: %s" % doubled)
by_team = {row[0]: row[1] for row in stored}
for team, score in shown_saved.items():
    if team not in by_team:
        fail("%s was shown saved (%s) but is not in the file" % (team, score))
    if str(by_team[team]) != score:
        fail("%s was shown saved as %s, the file holds %s" % (team, score, by_team[team]))
print("kills: %d; shown saved %d, unanswered %d (of which already stored: %d)"
      % (rounds, outcomes["saved"], outcomes["unanswered"], outcomes["conflict"]))
