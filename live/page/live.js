// Shows the board's standings and follows them: pushed over a WebSocket,
// asked for every 5 s while the push connection is down, which is tried
// again every 5 s. The page only reads; it sends nothing to the program.
'use strict';
(function () {
    const RETRY_MS = 5000;
    const TURN_MS = 10000; // a landscape screen that needs pages turns them this often
    // The page's words; the program sends them in its language with every
    // board, and any it leaves out stay English.
    const ENGLISH = {
        lang: 'en',
        closed: 'The board is closed: these are the standings it showed last.',
        waiting: 'The standings will appear here.',
        find: 'Find my team',
        live: 'Live',
        reconnecting: 'Reconnecting\u2026',
        unshown: 'not shown yet',
        joker: 'Joker',
        noMatch: 'No team on the board matches \u201c%1\u201d.',
        notYetOne: '\u201c%1\u201d is not on the board yet: 1 team is not shown yet.',
        notYetMany: '\u201c%1\u201d is not on the board yet: %2 teams are not shown yet.',
        onPage: 'On page %1 of the board:',
        pageOf: 'page %1 of %2',
    };
    let texts = ENGLISH;
    // A word with its blanks filled in, in one pass: a team's name that holds
    // "%2" stays as typed.
    const say = (key, ...values) => String(texts[key]).replace(/%([12])/g,
        (mark, n) => (values[n - 1] === undefined ? mark : String(values[n - 1])));
    let shownSerial = -1;
    let socket = null;
    let pollTimer = null;
    let retryTimer = null;

    let board = null; // the board shown, as the program sent it
    let rows = []; // this board page's lines, as elements, in the board's order
    let teams = []; // every line of every board page: { line, row (on this page) }
    let unshown = 0; // places the board does not show yet
    let pages = [[]]; // this page's own pages of rows, when a landscape screen needs them
    let pageIndex = 0;
    let turnTimer = null;
    let found = null; // the team looked for, while one matches
    let scrolledTo = null; // the name of the team the phone was last scrolled to

    const byId = (id) => document.getElementById(id);
    const colour = (text, fallback) => (/^#[0-9a-f]{6}$/i.test(text) ? text : fallback);

    function cell(className, text) {
        const span = document.createElement('span');
        span.className = className;
        span.textContent = text; // names are text, never markup
        return span;
    }

    function lineElement(line) {
        const row = document.createElement('div');
        row.className = 'line';
        row.style.backgroundColor = colour(line.back, '#000000');
        row.style.color = colour(line.fore, '#ffffff');
        row.append(cell('place', String(line.place ?? '')), cell('name', String(line.name ?? '')));
        if (line.joker) {
            const joker = cell('joker', 'J');
            joker.title = say('joker');
            row.append(joker);
        }
        row.append(cell('total', String(line.total ?? '')));
        return row;
    }

    // A place the board still hides: its slot, and nothing of its team.
    function unshownElement() {
        const row = document.createElement('div');
        row.className = 'line unshown';
        row.append(cell('place', ''), cell('name', say('unshown')), cell('total', ''));
        return row;
    }

    // The board keeps the slots of the places it still hides, at the top
    // of its first page; the program sends only how many there are.
    function withUnshown(lines, here) {
        const slots = [];
        for (let i = 0; i < here; ++i)
            slots.push({ unshown: true });
        return slots.concat(lines);
    }

    function show(next) {
        if (typeof next !== 'object' || next === null || next.serial === shownSerial)
            return;
        shownSerial = next.serial;
        const sameBoardPage = board !== null && board.page === next.page && board.state === next.state;
        board = next;
        useTexts(board.texts);
        const body = document.body;
        body.dataset.state = String(board.state);
        const lines = Array.isArray(board.lines) ? board.lines : [];
        const others = Array.isArray(board.otherPages) ? board.otherPages : [];
        byId('closed').hidden = board.state !== 'closed';
        if (board.state === 'none') {
            byId('waiting').hidden = false;
            byId('heading').textContent = '';
            byId('page').textContent = '';
            byId('lines').replaceChildren();
            body.style.backgroundColor = '';
            rows = [];
            teams = [];
            unshown = 0;
            pageIndex = 0;
            layOut();
            find();
            setStatus();
            return;
        }
        byId('waiting').hidden = true;
        body.style.backgroundColor = colour(board.background, '#000000');
        if (typeof board.font === 'string' && board.font !== '')
            body.style.fontFamily = '"' + board.font.replace(/["\\]/g, '') + '", Arial, sans-serif';
        const heading = byId('heading');
        heading.textContent = String(board.heading ?? '');
        heading.style.color = colour(board.headingColour, '#ffffff');
        // The heading's corner, as on the board: a note, then the page mark.
        byId('page').textContent = [board.note, board.page].filter((text) => text).join('   ');
        byId('corner').style.color = heading.style.color;
        byId('closed').style.color = heading.style.color;
        // A place the board shows alone before it goes into its line.
        const spotlight = Array.isArray(board.spotlight) ? board.spotlight : [];
        const spot = byId('spotlight');
        spot.hidden = spotlight.length === 0;
        if (spotlight.length > 0) {
            spot.style.backgroundColor = colour(spotlight[0].back, '#000000');
            spot.style.color = colour(spotlight[0].fore, '#ffffff');
            spot.replaceChildren(cell('place', String(spotlight[0].place)),
                                 ...spotlight.map((line) => cell('name', String(line.name))),
                                 cell('total', String(spotlight[0].total)));
        } else {
            spot.replaceChildren();
        }

        teams = [];
        const count = (value) => (Number.isInteger(value) && value > 0 ? value : 0);
        unshown = count(board.unshown) + count(board.unshownOtherPages);
        rows = withUnshown(lines, count(board.unshown)).map((line) => {
            const row = line.unshown ? unshownElement() : lineElement(line);
            if (!line.unshown)
                row.dataset.position = String(line.position);
            if (!line.unshown)
                teams.push({ line: line, row: row });
            return row;
        });
        for (const line of others)
            teams.push({ line: line, row: null });
        byId('lines').replaceChildren(...rows);
        byId('names').replaceChildren(...teams.map((team) => {
            const option = document.createElement('option');
            option.value = String(team.line.name ?? '');
            return option;
        }));
        if (!sameBoardPage)
            pageIndex = 0;
        find();
        setStatus();
    }

    // Only texts are taken, and each is shown as text, never as markup.
    function useTexts(sent) {
        const next = Object.assign({}, ENGLISH);
        if (sent !== null && typeof sent === 'object')
            for (const key of Object.keys(ENGLISH))
                if (typeof sent[key] === 'string' && sent[key] !== '')
                    next[key] = sent[key];
        texts = next;
        document.documentElement.lang = /^[a-z]{2}$/.test(texts.lang) ? texts.lang : 'en';
        byId('closed').textContent = say('closed');
        byId('waiting').textContent = say('waiting');
        document.querySelector('label[for="find"]').textContent = say('find');
    }

    function setStatus() {
        const live = socket !== null && socket.readyState === WebSocket.OPEN;
        byId('status').textContent = say(live ? 'live' : 'reconnecting');
    }

    // ---- Finding a team ----

    // Case, accents, the kind of apostrophe and extra spaces do not count:
    // a phone types "d’Or" for "d'Or", a player may type "Petanque".
    function folded(text) {
        return String(text).normalize('NFKD').replace(/\p{M}/gu, '')
            .replace(/[\u2018\u2019\u02bc\u0060\u00b4]/g, "'")
            .toLowerCase().replace(/\s+/g, ' ').trim();
    }

    // The best match: the whole name, then its start, then the start of a
    // word, then anywhere; the higher place first among equals.
    function match(query) {
        const wanted = folded(query);
        if (wanted === '')
            return null;
        let best = null;
        let bestRank = 4;
        for (const team of teams) {
            const name = folded(team.line.name ?? '');
            const at = name.indexOf(wanted);
            if (at < 0)
                continue;
            const rank = name === wanted ? 0 : at === 0 ? 1 : name.includes(' ' + wanted) ? 2 : 3;
            if (rank < bestRank) {
                best = team;
                bestRank = rank;
            }
        }
        return best;
    }

    function find() {
        const query = byId('find').value;
        const box = byId('found');
        for (const row of rows)
            row.removeAttribute('aria-current');
        found = board !== null && board.state !== 'none' ? match(query) : null;
        const note = (text) => {
            const p = document.createElement('p');
            p.textContent = text;
            return p;
        };
        if (folded(query) === '' || board === null || board.state === 'none') {
            box.replaceChildren();
            box.hidden = true;
        } else if (found === null) {
            // A hidden place is not in anything the page has, so a team
            // that holds one reads the same as any name that matches nothing.
            box.replaceChildren(note(unshown > 0
                ? say(unshown === 1 ? 'notYetOne' : 'notYetMany', query.trim(), unshown)
                : say('noMatch', query.trim())));
            box.hidden = false;
        } else if (found.row === null) {
            // On another page of the board: its line is shown here.
            const row = lineElement(found.line);
            row.setAttribute('aria-current', 'true');
            box.replaceChildren(note(say('onPage', found.line.boardPage)), row);
            box.hidden = false;
        } else {
            found.row.setAttribute('aria-current', 'true');
            box.replaceChildren();
            box.hidden = true;
        }
        layOut();
        // Scrolled to once; an update later leaves the phone where its player put it.
        const name = found !== null && found.row !== null ? String(found.line.name) : null;
        if (name !== null && name !== scrolledTo && !document.body.classList.contains('fit'))
            found.row.scrollIntoView({ block: 'center' });
        scrolledTo = name;
    }

    function remember() {
        const query = byId('find').value.trim();
        const url = query === '' ? location.pathname : '?team=' + encodeURIComponent(query);
        history.replaceState(null, '', url);
    }

    // ---- Fitting a landscape screen ----

    const numberStyle = (element, property) => parseFloat(getComputedStyle(element)[property]) || 0;

    function setGrid(columns, rowCount, size) {
        const style = document.body.style;
        style.setProperty('--columns', String(columns));
        style.setProperty('--rows', String(Math.max(1, rowCount)));
        style.setProperty('--line-size', size.toFixed(2) + 'px');
    }

    function showPage(index) {
        pageIndex = Math.max(0, Math.min(index, pages.length - 1));
        pages.forEach((page, i) => page.forEach((row) => { row.hidden = i !== pageIndex; }));
        const columns = Number(document.body.style.getPropertyValue('--columns')) || 1;
        document.body.style.setProperty('--rows',
            String(Math.max(1, Math.ceil(pages[pageIndex].length / columns))));
        byId('turn').textContent = pages.length > 1
            ? say('pageOf', pageIndex + 1, pages.length) : '';
    }

    function fits() {
        const root = document.documentElement;
        if (root.scrollHeight > innerHeight || root.scrollWidth > innerWidth)
            return false;
        return pages[pageIndex].every((row) => {
            const box = row.getBoundingClientRect();
            return box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
        });
    }

    // The largest font that shows `count` lines in some number of columns,
    // from what one trial layout measured at `trial` px.
    function bestSize(count, measured, trial, limits) {
        let best = { size: 0, columns: 1 };
        for (let columns = 1; columns <= limits.columns; ++columns) {
            const rowCount = Math.ceil(count / columns);
            const tall = measured.head + rowCount * measured.step - measured.gap;
            const byHeight = (innerHeight - measured.fixed) * trial / tall;
            const wide = columns * measured.need + (columns - 1) * measured.columnGap;
            const byWidth = (innerWidth - measured.sides) * trial / wide;
            const size = Math.min(byHeight, byWidth, limits.largest);
            if (size > best.size * 1.04)
                best = { size: size, columns: columns };
        }
        return best;
    }

    function layOut() {
        const body = document.body;
        const fit = innerWidth > innerHeight && rows.length > 0;
        body.classList.toggle('fit', fit);
        rows.forEach((row) => { row.hidden = false; });
        if (!fit) {
            pages = [rows];
            pageIndex = 0;
            byId('turn').textContent = '';
            planTurns();
            return;
        }
        // One trial at a known size: everything in the page but the bar
        // grows with the font, so the rest is arithmetic.
        const trial = 20;
        setGrid(1, rows.length, trial);
        body.classList.add('measuring'); // names at their own width
        byId('turn').textContent = say('pageOf', 9, 9); // room for the mark
        const main = byId('board');
        const list = byId('lines');
        const first = rows[0].getBoundingClientRect();
        const last = rows[rows.length - 1].getBoundingClientRect();
        const gap = numberStyle(list, 'rowGap');
        const mainTop = main.getBoundingClientRect().top + scrollY;
        const padX = numberStyle(main, 'paddingLeft') + numberStyle(main, 'paddingRight');
        const measured = {
            head: first.top + scrollY - mainTop,
            step: (last.bottom - first.top + gap) / rows.length,
            gap: gap,
            fixed: byId('bar').getBoundingClientRect().height + mainTop,
            columnGap: numberStyle(list, 'columnGap'),
            sides: padX,
            need: 0,
        };
        // The widest line's parts at the trial size; names only up to a room.
        const padLine = numberStyle(rows[0], 'paddingLeft') * 2;
        for (const row of rows) {
            let need = padLine;
            for (const part of row.children) {
                const width = part.getBoundingClientRect().width;
                need += width + numberStyle(row, 'columnGap');
            }
            measured.need = Math.max(measured.need, need);
        }
        body.classList.remove('measuring');
        const smallest = Math.max(14, innerHeight / 40); // still read from the back of a room
        const limits = { columns: 6, largest: innerHeight / 11 };
        let pageCount = 1;
        let best = bestSize(rows.length, measured, trial, limits);
        while (best.size < smallest && pageCount < rows.length) {
            ++pageCount;
            best = bestSize(Math.ceil(rows.length / pageCount), measured, trial, limits);
        }
        const perPage = Math.ceil(rows.length / pageCount);
        pages = [];
        for (let i = 0; i < rows.length; i += perPage)
            pages.push(rows.slice(i, i + perPage));
        let size = best.size;
        const rowsPerColumn = Math.ceil(perPage / best.columns);
        setGrid(best.columns, rowsPerColumn, size);
        // Shown on the page that holds the team looked for, else where it was.
        let index = Math.min(pageIndex, pages.length - 1);
        if (found !== null && found.row !== null)
            index = pages.findIndex((page) => page.includes(found.row));
        // The arithmetic is checked on the fullest page, and the font made
        // smaller until every line is in view (a heading may wrap, say).
        showPage(0);
        for (let tries = 0; tries < 40 && !fits(); ++tries) {
            size *= 0.97;
            setGrid(best.columns, rowsPerColumn, size);
        }
        showPage(index);
        planTurns();
    }

    // ---- Turning this page's own pages ----

    function planTurns() {
        if (turnTimer !== null)
            clearInterval(turnTimer);
        turnTimer = null;
        // The team looked for stays in view.
        if (pages.length > 1 && found === null)
            turnTimer = setInterval(() => showPage((pageIndex + 1) % pages.length), TURN_MS);
    }

    function turnBy(step) {
        if (pages.length < 2)
            return;
        showPage((pageIndex + step + pages.length) % pages.length);
        planTurns();
    }

    document.addEventListener('keydown', (event) => {
        if (event.target === byId('find') || event.altKey || event.ctrlKey || event.metaKey)
            return;
        const step = { PageDown: 1, ArrowRight: 1, ArrowDown: 1, ' ': 1, PageUp: -1, ArrowLeft: -1,
                       ArrowUp: -1 }[event.key];
        if (step !== undefined && document.body.classList.contains('fit')) {
            event.preventDefault();
            turnBy(step);
        }
    });

    // ---- The connection ----

    function poll() {
        fetch('/board.json', { cache: 'no-store' })
            .then((answer) => (answer.ok ? answer.json() : null))
            .then((next) => {
                if (socket === null || socket.readyState !== WebSocket.OPEN)
                    show(next);
            })
            .catch(() => {});
    }

    function startPolling() {
        if (pollTimer === null)
            pollTimer = setInterval(poll, RETRY_MS);
    }

    function stopPolling() {
        if (pollTimer !== null)
            clearInterval(pollTimer);
        pollTimer = null;
    }

    function retryLater() {
        if (retryTimer === null)
            retryTimer = setTimeout(connect, RETRY_MS);
    }

    function connect() {
        retryTimer = null;
        const scheme = location.protocol === 'https:' ? 'wss:' : 'ws:';
        let ws;
        try {
            ws = new WebSocket(scheme + '//' + location.host + '/push');
        } catch (e) {
            startPolling();
            retryLater();
            return;
        }
        socket = ws;
        ws.onopen = () => {
            stopPolling();
            setStatus();
        };
        ws.onmessage = (event) => {
            try {
                show(JSON.parse(event.data));
            } catch (e) {
                // a broken message is skipped; the next one is whole again
            }
        };
        ws.onclose = () => {
            if (socket === ws)
                socket = null;
            setStatus();
            poll();
            startPolling();
            retryLater();
        };
    }

    let resizing = false;
    addEventListener('resize', () => {
        if (resizing)
            return;
        resizing = true;
        requestAnimationFrame(() => {
            resizing = false;
            layOut();
        });
    });
    byId('find').addEventListener('input', () => {
        find();
        remember();
    });
    byId('find').value = new URLSearchParams(location.search).get('team') ?? '';

    setStatus();
    poll();
    connect();
})();
