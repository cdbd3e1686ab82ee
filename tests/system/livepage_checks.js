// Checks run inside the live page by livepage.sh (livecheck's script= and
// check= steps). Each returns true, or a text that says what was wrong. They
// read the page as a visitor sees it: boxes on the screen, computed styles,
// and the board's data as /board.json gives it.
window.lp = (() => {
    const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    const frames = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const byId = (id) => document.getElementById(id);

    async function until(test, ms = 15000) {
        const end = Date.now() + ms;
        for (;;) {
            const value = test();
            if (value)
                return value;
            if (Date.now() > end)
                return null;
            await sleep(50);
        }
    }

    async function boardData() {
        const answer = await fetch('/board.json', { cache: 'no-store' });
        return answer.json();
    }

    function inView(element) {
        const box = element.getBoundingClientRect();
        return box.width > 0 && box.height > 0 && box.top >= 0 && box.left >= 0
            && box.bottom <= innerHeight + 0.5 && box.right <= innerWidth + 0.5;
    }

    const rows = () => [...document.querySelectorAll('#lines .line')];
    const shown = (element) => !element.hidden && getComputedStyle(element).display !== 'none';

    // The page shows the board's data as the server has it now: every line
    // of the board's page, and a slot for each place still hidden.
    async function caughtUp() {
        const board = await boardData();
        const expected = board.lines.length + board.unshown;
        const done = await until(() => {
            const names = rows().map((row) => row.querySelector('.name').textContent);
            return names.length === expected
                && (board.lines.length === 0 || names[expected - 1] === board.lines.at(-1).name);
        });
        return done ? board : null;
    }

    // At the current size: no scrolling, and every line of each of the page's
    // own pages inside the window, each page reached by the page's own keys.
    async function fitsEveryPage(minimumPx = 14) {
        await frames();
        const board = await caughtUp();
        if (board === null)
            return 'the page never showed the board\'s ' + (await boardData()).lines.length + ' lines';
        await frames();
        const all = rows();
        const mark = byId('turn').textContent;
        const [, start, pages] = (/^page (\d+) of (\d+)$/.exec(mark) ?? [0, 1, 1]).map(Number);
        const problems = [];
        const seen = new Set();
        const root = document.documentElement;
        for (let turned = 0; turned < pages; ++turned) {
            const page = (start - 1 + turned) % pages + 1;
            if (mark !== '' && byId('turn').textContent !== 'page ' + page + ' of ' + pages)
                problems.push('the mark reads "' + byId('turn').textContent + '" on page ' + page);
            if (root.scrollHeight > innerHeight || root.scrollWidth > innerWidth)
                problems.push('page ' + page + ' scrolls: ' + root.scrollWidth + 'x' + root.scrollHeight);
            for (const row of all.filter(shown)) {
                seen.add(row);
                if (!inView(row))
                    problems.push('"' + row.textContent + '" is out of view on page ' + page);
            }
            const size = parseFloat(getComputedStyle(all[0]).fontSize);
            if (size < minimumPx)
                problems.push('lines at ' + size + ' px');
            document.dispatchEvent(new KeyboardEvent('keydown', { key: 'PageDown', bubbles: true }));
            await frames();
        }
        if (seen.size !== all.length)
            problems.push((all.length - seen.size) + ' of ' + all.length + ' lines never shown');
        if (pages > 1 && byId('turn').textContent !== mark)
            problems.push('after the last page came "' + byId('turn').textContent + '"');
        return problems.length === 0 ? true
            : problems.slice(0, 5).join('; ') + ' (' + innerWidth + 'x' + innerHeight + ', '
              + all.length + ' lines, ' + pages + ' pages)';
    }

    // Without a key, the page turns to its next page by itself.
    async function turnsByItself() {
        const mark = byId('turn').textContent;
        if (!/^page 1 of [2-9]/.test(mark))
            return 'not on the first of several pages: "' + mark + '"';
        return (await until(() => /^page 2 of /.test(byId('turn').textContent), 25000)) ? true
            : 'still "' + byId('turn').textContent + '" after 25 s';
    }

    // Held upright: a name that fits the room its line leaves it is on one
    // line; and some name is wider than half that room, or this proves nothing.
    async function noNameWraps() {
        await frames();
        const board = await caughtUp();
        if (board === null)
            return 'the page never showed the board';
        const problems = [];
        let wide = 0;
        for (const row of rows().filter((row) => !row.classList.contains('unshown'))) {
            const name = row.querySelector('.name');
            const style = getComputedStyle(name);
            const probe = document.createElement('span');
            probe.textContent = name.textContent;
            probe.style.cssText = 'position:absolute;visibility:hidden;white-space:nowrap;font:'
                + style.font;
            document.body.append(probe);
            const natural = probe.getBoundingClientRect().width;
            probe.remove();
            const rowStyle = getComputedStyle(row);
            let room = row.clientWidth - parseFloat(rowStyle.paddingLeft) - parseFloat(rowStyle.paddingRight);
            for (const part of row.children) {
                if (part !== name)
                    room -= part.getBoundingClientRect().width;
            }
            room -= (row.children.length - 1) * parseFloat(rowStyle.columnGap);
            const oneLine = name.getBoundingClientRect().height < 1.5 * parseFloat(style.lineHeight);
            if (natural <= room && !oneLine)
                problems.push('"' + name.textContent + '" (' + natural.toFixed(0) + ' px of '
                              + room.toFixed(0) + ') wraps');
            if (natural > room / 2 && natural <= room)
                ++wide;
        }
        if (wide === 0)
            problems.push('no name is wider than half its room');
        if (document.documentElement.scrollWidth > innerWidth)
            problems.push('the page is wider than the phone');
        return problems.length === 0 ? true : problems.slice(0, 5).join('; ');
    }

    // The search box, focused and emptied, for the next typed text.
    async function search() {
        const box = byId('find');
        if (!inView(box))
            return 'the search box is out of view';
        box.focus();
        box.select();
        return document.activeElement === box;
    }

    // The team's line is in view, the one line marked as current, with its
    // name, place and total as the board has them; one on another of the
    // board's pages says which.
    async function shows(name) {
        const board = await boardData();
        const line = board.lines.concat(board.otherPages).find((l) => l.name === name);
        if (!line)
            return name + ' is not in the board\'s data';
        const marked = await until(() => {
            const all = document.querySelectorAll('[aria-current="true"]');
            return all.length === 1 && all[0].textContent.includes(name) ? all[0] : null;
        });
        if (!marked)
            return 'no line of ' + name + ' is marked; marked: '
                + [...document.querySelectorAll('[aria-current="true"]')].map((e) => e.textContent).join(' | ');
        await frames();
        const problems = [];
        const text = (part) => marked.querySelector(part)?.textContent;
        if (text('.name') !== line.name || text('.place') !== line.place || text('.total') !== line.total)
            problems.push('the marked line reads ' + marked.textContent);
        if (!inView(marked))
            problems.push('the marked line is out of view: ' + JSON.stringify(marked.getBoundingClientRect()));
        if (line.boardPage && !byId('found').textContent.includes('page ' + line.boardPage + ' of the board'))
            problems.push('no word of board page ' + line.boardPage + ': ' + byId('found').textContent);
        const mark = byId('turn').textContent;
        if (mark !== '') {
            await sleep(11000); // a turn would have come by now: the team stays in view
            if (byId('turn').textContent !== mark || !inView(marked))
                problems.push('the page turned away from the team');
        }
        return problems.length === 0 ? true : problems.join('; ');
    }

    // What the page answers for a name it does not show, with the name left
    // out; nothing is marked and no place or total is in it.
    let lastAnswer = null;
    async function answer(query) {
        const box = await until(() => (byId('found').hidden ? null : byId('found')));
        if (!box)
            return 'no answer for ' + query;
        await sleep(200);
        if (document.querySelector('[aria-current]'))
            return 'a line is marked for ' + query;
        if (box.querySelector('.line'))
            return 'a line is shown for ' + query + ': ' + box.textContent;
        const text = box.textContent.replace(query, '<name>');
        if (lastAnswer !== null && text !== lastAnswer)
            return 'answers differ: "' + lastAnswer + '" and "' + text + '"';
        lastAnswer = text;
        return true;
    }
    const answered = (part) => (byId('found').textContent.includes(part) ? true
        : 'the answer reads "' + byId('found').textContent + '"');

    // The closed board says so above the standings, as large as a line and
    // not faded.
    async function saysClosed() {
        const notice = await until(() => (shown(byId('closed')) ? byId('closed') : null));
        if (!notice)
            return 'no notice that the board is closed';
        const first = rows()[0];
        const problems = [];
        const size = (element) => parseFloat(getComputedStyle(element).fontSize);
        if (size(notice) < size(first))
            problems.push('the notice is ' + size(notice) + ' px, a line ' + size(first) + ' px');
        for (let e = notice; e; e = e.parentElement) {
            if (Number(getComputedStyle(e).opacity) < 1)
                problems.push('the notice is faded');
        }
        if (notice.getBoundingClientRect().bottom > first.getBoundingClientRect().top)
            problems.push('the notice is not above the standings');
        if (!inView(notice))
            problems.push('the notice is out of view');
        if (!/closed/.test(notice.textContent))
            problems.push('the notice reads ' + notice.textContent);
        return problems.length === 0 ? true : problems.join('; ');
    }

    return { fitsEveryPage, turnsByItself, noNameWraps, search, shows, answer, answered, saysClosed };
})();
