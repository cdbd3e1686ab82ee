// Shows the board's standings and follows them: pushed over a WebSocket,
// asked for every 5 s while the push connection is down, which is tried
// again every 5 s. The page only reads; it sends nothing to the program.
'use strict';
(function () {
    const RETRY_MS = 5000;
    const MANY_LINES = 12;
    let shownSerial = -1;
    let socket = null;
    let pollTimer = null;
    let retryTimer = null;

    const byId = (id) => document.getElementById(id);
    const colour = (text, fallback) => (/^#[0-9a-f]{6}$/i.test(text) ? text : fallback);

    function cell(className, text) {
        const span = document.createElement('span');
        span.className = className;
        span.textContent = text; // names are text, never markup
        return span;
    }

    function show(board) {
        if (typeof board !== 'object' || board === null || board.serial === shownSerial)
            return;
        shownSerial = board.serial;
        const body = document.body;
        body.dataset.state = String(board.state);
        const lines = Array.isArray(board.lines) ? board.lines : [];
        if (board.state === 'none') {
            byId('waiting').hidden = false;
            byId('heading').textContent = '';
            byId('page').textContent = '';
            byId('lines').replaceChildren();
            body.style.backgroundColor = '';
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
        byId('page').style.color = heading.style.color;
        body.classList.toggle('many', lines.length > MANY_LINES);
        byId('lines').replaceChildren(...lines.map((line) => {
            const row = document.createElement('div');
            row.className = 'line';
            row.dataset.position = String(line.position);
            row.style.backgroundColor = colour(line.back, '#000000');
            row.style.color = colour(line.fore, '#ffffff');
            const joker = cell('joker', line.joker ? 'J' : '');
            if (line.joker)
                joker.title = 'Joker';
            row.append(cell('place', String(line.place)), cell('name', String(line.name)), joker,
                       cell('total', String(line.total)));
            return row;
        }));
        setStatus();
    }

    function setStatus() {
        const live = socket !== null && socket.readyState === WebSocket.OPEN;
        let text = live ? 'Live' : 'Reconnecting\u2026';
        if (document.body.dataset.state === 'closed')
            text = 'The board is closed: these are the standings it showed last. ' + text;
        byId('status').textContent = text;
    }

    function poll() {
        fetch('/board.json', { cache: 'no-store' })
            .then((answer) => (answer.ok ? answer.json() : null))
            .then((board) => {
                if (socket === null || socket.readyState !== WebSocket.OPEN)
                    show(board);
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

    setStatus();
    poll();
    connect();
})();
