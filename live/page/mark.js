// The marking page: a marker enters the scores of one round team by team,
// and the laptop saves each through its own score path and says how it
// went. The marker's key comes after "#" in the link, so it is never in a
// request line; it is sent in the Authorization header of each call.
"use strict";

(() => {
    const token = location.hash.slice(1).toLowerCase();
    const $ = (id) => document.getElementById(id);
    const state = {
        quiz: null, // the laptop's last answer to /mark/api/quiz
        round: "", // the round's name
        team: "", // the chosen team's name
        typed: "",
        joker: false,
        saving: false,
    };
    const maxTyped = 12;
    // The page's words; the laptop sends them in its language with the
    // quiz, and any it leaves out stay English.
    const ENGLISH = {
        lang: "en",
        title: "Rankery marking",
        round: "Round",
        teams: "Teams",
        pad: "Score",
        half: "Half a point",
        delete: "Delete",
        joker: "Joker",
        save: "Save",
        replace: "Replace",
        gone: "This link does not work any more. Ask the host for a new one.",
        unreachable: "The laptop cannot be reached. Trying again\u2026",
        empty: "The laptop has no rounds or no teams yet. They appear here once the host adds them.",
        markingAs: "Marking as %1",
        laptop: "the laptop",
        answer: "Answer",
        score: "Score",
        nearest: "Tie-break: type the team's answer. The answer nearest to %1 wins.",
        highest: "Tie-break: the highest score wins.",
        atMost: "At most %1 before the Joker.",
        has: "%1 has %2, entered by %3.",
        hasJoker: "%1 has %2 with the Joker, entered by %3.",
        allScored: "Every team has a score in %1.",
        tapToChange: "Tap a team to change its score.",
        typeAnswer: "Type the team's answer first.",
        typeScore: "Type the score first.",
        saving: "Saving\u2026",
        busy: "Many scores at once: saving in a moment\u2026",
        saved: "Saved: %1 \u2014 %2.",
        savedJoker: "Saved: %1 \u2014 %2 with the Joker.",
        notSaved: "Not saved: %1",
        onlyHost: "only the host can replace this score.",
        linkGone: "Not saved: this link does not work any more.",
        unknown: "the laptop does not know this round or team.",
        tooFast: "Not saved: too fast. Wait a moment and Save again.",
        noReach: "Not saved: the laptop cannot be reached. Save again.",
        late: "No answer from the laptop: look at the team's score, then Save again.",
        refused: "the laptop refused it.",
        replaceWith: "Replace %1 with %2?",
        keep: "Keep %1",
        kept: "Kept %1 for %2.",
    };
    let texts = ENGLISH;
    // A word with its blanks filled in, in one pass: a name that holds "%2"
    // stays as typed.
    const words = (key, ...values) => String(texts[key]).replace(/%([1-3])/g,
        (mark, n) => (values[n - 1] === undefined ? mark : String(values[n - 1])));

    async function call(method, path, body) {
        const init = {
            method,
            headers: { Authorization: "Bearer " + token },
            cache: "no-store",
            credentials: "omit",
            redirect: "error",
        };
        if (body) {
            init.headers["Content-Type"] = "application/json";
            init.body = JSON.stringify(body);
        }
        try {
            const response = await fetch(path, init);
            let json = {};
            try {
                json = (await response.json()) || {};
            } catch (e) {
                json = {};
            }
            return { status: response.status, body: json };
        } catch (e) {
            return { status: 0, body: {} };
        }
    }

    function problem(text) {
        $("problem").textContent = text;
        $("problem").hidden = !text;
    }

    function say(text, kind) {
        const answer = $("answer");
        answer.textContent = text;
        answer.className = kind || "";
    }

    const rounds = () => (state.quiz && state.quiz.rounds) || [];
    const teams = () => (state.quiz && state.quiz.teams) || [];
    const currentRound = () => rounds().find((r) => r.name === state.round) || null;
    const scoreOf = (team) => (team.scores && team.scores[state.round]) || null;
    // The laptop's own entries come as "laptop" (or no name at all).
    const byText = (entry) => (!entry.by || entry.by === "laptop" ? words("laptop") : entry.by);

    async function load() {
        if (!/^[0-9a-f]{32}$/.test(token)) {
            problem("This link has no marker's key. Ask the host for your link.");
            return;
        }
        const answer = await call("GET", "/mark/api/quiz");
        if (answer.status === 403) {
            problem(words("gone"));
            $("pad").hidden = true;
            $("teams").textContent = "";
            state.quiz = null;
            return;
        }
        if (answer.status !== 200) {
            problem(answer.body.message || words("unreachable"));
            return;
        }
        state.quiz = answer.body;
        useTexts(state.quiz.texts);
        problem(rounds().length && teams().length ? "" : words("empty"));
        $("marker").textContent = state.quiz.marker ? words("markingAs", state.quiz.marker) : "";
        showRounds();
        showTeams();
    }

    function showRounds() {
        const select = $("round");
        const names = rounds().map((r) => r.name);
        if (!names.includes(state.round)) {
            // The first round that still lacks a score, as the host would go on.
            const open = rounds().find((r) => teams().some((t) => !(t.scores && t.scores[r.name])));
            state.round = open ? open.name : names[0] || "";
            state.team = "";
        }
        const wanted = rounds().map((r) => (r.number ? r.number + ". " : "") + r.name);
        const shown = [...select.options].map((o) => o.textContent);
        if (wanted.join("\n") !== shown.join("\n")) {
            select.textContent = "";
            rounds().forEach((r, i) => {
                const option = document.createElement("option");
                option.value = r.name;
                option.textContent = wanted[i];
                select.append(option);
            });
        }
        select.value = state.round;
    }

    function showTeams() {
        const list = $("teams");
        const rows = teams().map((team) => {
            const row = document.createElement("button");
            row.type = "button";
            row.className = "team";
            row.dataset.name = team.name;
            row.setAttribute("aria-pressed", team.name === state.team ? "true" : "false");
            const table = document.createElement("span");
            table.className = "table";
            table.textContent = team.table != null && team.table !== "" ? team.table : "";
            const name = document.createElement("span");
            name.className = "name";
            name.textContent = team.name;
            const score = document.createElement("span");
            score.className = "score";
            const entry = scoreOf(team);
            if (entry) {
                score.textContent = entry.score + (entry.joker ? " J" : "");
                const by = document.createElement("span");
                by.className = "by";
                by.textContent = byText(entry);
                score.append(by);
                row.classList.add("scored");
            }
            row.append(table, name, score);
            row.addEventListener("click", () => choose(team.name));
            return row;
        });
        const scrolled = list.scrollTop;
        list.replaceChildren(...rows);
        list.scrollTop = scrolled;
        if (!teams().some((t) => t.name === state.team))
            state.team = "";
        showPad();
    }

    function showPad() {
        const round = currentRound();
        const pad = $("pad");
        pad.hidden = !round || !state.team;
        if (pad.hidden)
            return;
        const tieBreak = !!round.tieBreak;
        $("team").textContent = state.team;
        $("typed").textContent = state.typed || words(tieBreak ? "answer" : "score");
        $("typed").classList.toggle("empty", !state.typed);
        const half = $("half");
        half.disabled = !state.quiz.halfPoints;
        $("joker").hidden = tieBreak;
        $("joker").setAttribute("aria-pressed", state.joker && !tieBreak ? "true" : "false");
        const rule = $("rule");
        rule.hidden = !tieBreak && !(round.max > 0);
        if (tieBreak)
            rule.textContent = round.max ? words("nearest", round.max) : words("highest");
        else if (round.max > 0)
            rule.textContent = words("atMost", round.max);
        for (const row of $("teams").children)
            row.setAttribute("aria-pressed", row.dataset.name === state.team ? "true" : "false");
    }

    function choose(name) {
        state.team = name;
        state.typed = "";
        state.joker = false;
        const team = teams().find((t) => t.name === name);
        const entry = team && scoreOf(team);
        say(entry ? words(entry.joker ? "hasJoker" : "has", name, entry.score, byText(entry)) : "");
        showPad();
        const row = [...$("teams").children].find((r) => r.dataset.name === name);
        if (row)
            row.scrollIntoView({ block: "nearest" });
    }

    // The next team in table order without a score in this round, after
    // the one just saved; none when every team has one.
    function chooseNext(after) {
        const list = teams();
        const at = list.findIndex((t) => t.name === after);
        for (let i = 1; i <= list.length; ++i) {
            const team = list[(at + i) % list.length];
            if (!scoreOf(team) && team.name !== after) {
                const said = $("answer").textContent;
                const kind = $("answer").className;
                choose(team.name);
                say(said, kind);
                return;
            }
        }
        state.team = "";
        showTeams();
        const done = words("allScored", state.round);
        say(after ? $("answer").textContent + " " + done : done + " " + words("tapToChange"),
            after ? $("answer").className : "");
    }

    function key(k) {
        if (k === "back")
            state.typed = state.typed.slice(0, -1);
        else if (k === "half") {
            if (state.quiz && state.quiz.halfPoints && !state.typed.includes("½")
                && state.typed.length < maxTyped)
                state.typed += "½";
        } else if (state.typed.length < maxTyped && !state.typed.includes("½"))
            state.typed += k;
        showPad();
    }

    async function save(replace) {
        const round = currentRound();
        if (state.saving || !round || !state.team)
            return;
        if (!state.typed) {
            say(words(round.tieBreak ? "typeAnswer" : "typeScore"), "refused");
            return;
        }
        const team = state.team;
        const entry = { round: round.name, team, score: state.typed,
                        joker: !round.tieBreak && state.joker, replace: !!replace };
        state.saving = true;
        $("save").disabled = true;
        say(words("saving"));
        // Past ten scores a second the laptop asks for a moment: the score
        // goes again by itself, a few times.
        let answer = await call("POST", "/mark/api/score", entry);
        for (let tries = 0; answer.status === 429 && tries < 5; ++tries) {
            say(words("busy"));
            await new Promise((resolve) => setTimeout(resolve, 1000));
            answer = await call("POST", "/mark/api/score", entry);
        }
        state.saving = false;
        $("save").disabled = false;
        const body = answer.body;
        switch (answer.status) {
        case 200: {
            const saved = body.score != null ? body.score : entry.score;
            const stored = teams().find((t) => t.name === team);
            if (stored) {
                stored.scores = stored.scores || {};
                stored.scores[round.name] = { score: saved, joker: !!body.joker,
                                              by: state.quiz.marker || "" };
            }
            say(words(body.joker ? "savedJoker" : "saved", team, saved), "saved");
            showTeams();
            chooseNext(team);
            load();
            return;
        }
        case 409:
            if (body.stored == null) { // a stored result only the host may replace
                say(words("notSaved", body.message || words("onlyHost")), "refused");
                return;
            }
            ask(entry, body);
            return;
        case 403:
            say(words("linkGone"), "refused");
            load();
            return;
        case 404:
            say(words("notSaved", body.message || words("unknown")), "refused");
            load();
            return;
        case 429:
            say(words("tooFast"), "refused");
            return;
        case 0:
            say(words("noReach"), "refused");
            return;
        case 503:
            // The laptop may have saved it and answered late: the list shows.
            say(words("late"), "refused");
            load();
            return;
        default:
            say(words("notSaved", body.message || words("refused")), "refused");
        }
    }

    // A score is already there: the marker decides, never in silence.
    function ask(entry, held) {
        const storedScore = held.stored != null ? String(held.stored) : "";
        $("question").textContent = words("replaceWith", storedScore, entry.score);
        $("stored").textContent = words(held.joker ? "hasJoker" : "has", entry.team, storedScore,
                                        byText(held));
        $("keep").textContent = words("keep", storedScore);
        say("");
        $("ask").hidden = false;
        $("replace").focus();
        const done = (replace) => {
            $("ask").hidden = true;
            $("replace").onclick = null;
            $("keep").onclick = null;
            if (replace) {
                save(true);
                return;
            }
            say(words("kept", storedScore, entry.team), "");
            load();
        };
        $("replace").onclick = () => done(true);
        $("keep").onclick = () => done(false);
    }

    // Only texts are taken, and each is shown as text, never as markup.
    function useTexts(sent) {
        const next = Object.assign({}, ENGLISH);
        if (sent !== null && typeof sent === "object")
            for (const name of Object.keys(ENGLISH))
                if (typeof sent[name] === "string" && sent[name] !== "")
                    next[name] = sent[name];
        texts = next;
        document.documentElement.lang = /^[a-z]{2}$/.test(texts.lang) ? texts.lang : "en";
        document.title = words("title");
        document.querySelector('label[for="round"]').textContent = words("round");
        $("teams").setAttribute("aria-label", words("teams"));
        $("pad").setAttribute("aria-label", words("pad"));
        $("half").setAttribute("aria-label", words("half"));
        $("keys").querySelector('[data-key="back"]').setAttribute("aria-label", words("delete"));
        $("joker").textContent = words("joker");
        $("save").textContent = words("save");
        $("replace").textContent = words("replace");
    }

    function start() {
        $("round").addEventListener("change", () => {
            state.round = $("round").value;
            state.team = "";
            state.typed = "";
            say("");
            showTeams();
            chooseNext("");
        });
        for (const button of $("keys").querySelectorAll("button"))
            button.addEventListener("click", () => key(button.dataset.key));
        $("joker").addEventListener("click", () => {
            state.joker = !state.joker;
            showPad();
        });
        $("save").addEventListener("click", () => save(false));
        document.addEventListener("keydown", (event) => {
            if (!$("ask").hidden || event.target.tagName === "SELECT" || $("pad").hidden)
                return;
            if (/^[0-9]$/.test(event.key))
                key(event.key);
            else if (event.key === "Backspace")
                key("back");
            else if (event.key === "½" || event.key === "." || event.key === ",")
                key("half");
            else if (event.key === "j" || event.key === "J")
                $("joker").click();
            else if (event.key === "Enter")
                save(false);
            else
                return;
            event.preventDefault();
        });
        window.addEventListener("hashchange", () => location.reload());
        load().then(() => {
            if (state.quiz && !state.team)
                chooseNext("");
        });
        // Other markers' and the host's scores come in as they are entered.
        setInterval(() => {
            if (!document.hidden && !state.saving && $("ask").hidden)
                load();
        }, 5000);
    }

    start();
})();
