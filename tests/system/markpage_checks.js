// Steps and checks run inside the marking page by markers.sh (livecheck's
// script= and check= steps). Each taps what a marker's thumb would tap and
// returns true, or a text that says what was wrong.
window.mk = (() => {
    const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    const byId = (id) => document.getElementById(id);

    async function until(test, ms = 10000) {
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

    const rows = () => [...byId('teams').querySelectorAll('.team')];
    const row = (name) => rows().find((r) => r.dataset.name === name);
    const chosen = () => rows().find((r) => r.getAttribute('aria-pressed') === 'true');

    // A button a thumb can press: on the screen, not covered, at least 40 px.
    function pressable(element) {
        if (!element || element.hidden || element.disabled)
            return 'not there to press: ' + (element ? element.textContent : 'none');
        element.scrollIntoView({ block: 'nearest' });
        const box = element.getBoundingClientRect();
        if (box.width < 40 || box.height < 40)
            return element.textContent + ' is ' + box.width + ' x ' + box.height + ' px';
        if (box.top < 0 || box.left < 0 || box.bottom > innerHeight + 0.5 || box.right > innerWidth + 0.5)
            return element.textContent + ' is off the screen';
        const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        if (!element.contains(hit))
            return element.textContent + ' is covered by ' + (hit ? hit.outerHTML.slice(0, 80) : 'nothing');
        return true;
    }

    function press(element) {
        const ok = pressable(element);
        if (ok !== true)
            return ok;
        element.click();
        return true;
    }

    return {
        async ready(teams) {
            return (await until(() => rows().length === teams)) ? true
                : 'the page lists ' + rows().length + ' teams: ' + byId('problem').textContent;
        },
        order() {
            return rows().map((r) => r.dataset.name).join('|');
        },
        round(name) {
            const select = byId('round');
            const option = [...select.options].find((o) => o.value === name);
            if (!option)
                return 'no round ' + name;
            select.value = name;
            select.dispatchEvent(new Event('change'));
            return true;
        },
        tap(name) {
            return press(row(name)) === true && chosen() === row(name) ? true
                : 'cannot choose ' + name;
        },
        chosen(name) {
            const now = chosen();
            return now && now.dataset.name === name ? true
                : 'chosen: ' + (now ? now.dataset.name : 'none') + ', not ' + name;
        },
        // Types on the keypad: digits and ½.
        keys(text) {
            for (const c of text) {
                const key = c === '½' ? byId('half')
                    : byId('keys').querySelector('button[data-key="' + c + '"]');
                const ok = press(key);
                if (ok !== true)
                    return ok;
            }
            return byId('typed').textContent === text ? true : 'typed ' + byId('typed').textContent;
        },
        // Deletes what was typed, with the keypad's delete key.
        clear() {
            while (byId('typed').textContent && !byId('typed').classList.contains('empty')) {
                const ok = press(byId('keys').querySelector('button[data-key="back"]'));
                if (ok !== true)
                    return ok;
            }
            return true;
        },
        joker() {
            return press(byId('joker'));
        },
        // Save, and the laptop's answer as the page shows it.
        async save(expected) {
            const ok = press(byId('save'));
            if (ok !== true)
                return ok;
            const answer = await until(() => {
                const text = byId('answer').textContent;
                const waiting = text === 'Saving…' || text.startsWith('Many scores at once');
                return (!byId('ask').hidden || (text && !waiting)) && (byId('ask').hidden ? text : 'asked');
            });
            if (expected === 'asked')
                return answer === 'asked' ? true : 'not asked; the page says ' + answer;
            return answer && answer.includes(expected) ? true : 'the page says ' + answer;
        },
        asks(question) {
            const shown = !byId('ask').hidden && byId('question').textContent;
            return shown === question ? true : 'asked ' + shown;
        },
        replace() {
            return press(byId('replace'));
        },
        keep() {
            return press(byId('keep'));
        },
        async shows(name, text) {
            return (await until(() => row(name) && row(name).querySelector('.score').textContent.includes(text)))
                ? true : name + ' shows ' + (row(name) ? row(name).querySelector('.score').textContent : 'nothing');
        },
        says(text) {
            const all = document.body.innerText;
            return all.includes(text) ? true : 'the page does not say ' + text;
        },
        // Nothing of the standings: no place, no total, no hidden team's line.
        noStandings() {
            const text = document.body.innerText.toLowerCase();
            for (const word of ['place', 'total', 'not shown yet', 'position'])
                if (text.includes(word))
                    return 'the page says ' + word;
            return true;
        },
    };
})();
true;
