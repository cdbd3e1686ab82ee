-- The quiz database "Rankery.MDB": rounds, teams and each team's score per
-- round. Names sort without regard to letter case; identifiers are the
-- 26-digit texts the program generates.

CREATE TABLE Rounds (
    RoundID     TEXT    NOT NULL PRIMARY KEY,
    RoundName   TEXT    COLLATE NOCASE,
    RoundNumber INTEGER NOT NULL,
    MaxScore    INTEGER NOT NULL,
    -- 1 for the round whose scores only order teams of equal total
    TieBreak    INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Teams (
    TeamID   TEXT NOT NULL PRIMARY KEY,
    TeamName TEXT COLLATE NOCASE
);

-- A deleted round or team leaves its results here, so there are no foreign
-- keys: the standings decide which results count.
CREATE TABLE Results (
    ResultID TEXT    NOT NULL PRIMARY KEY,
    RoundID  TEXT,
    TeamID   TEXT,
    Score    INTEGER NOT NULL,
    Joker    INTEGER
);

CREATE INDEX ResultsByRound ON Results (RoundID);
CREATE INDEX ResultsByTeam ON Results (TeamID);

-- The layout's version, read at every open: a newer one is refused.
PRAGMA user_version = 1;
