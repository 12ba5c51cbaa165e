/*
 * Numbara activity engine. Every grade folder carries an identical copy (a grade folder is prepared
 * on its own, so it cannot share files with other grades); tools/make-activity-pages keeps them in step.
 *
 * A page is one activity: index.html (written by tools/make-activity-pages) holds the skeleton, loads
 * KaTeX, this engine and the grade's activities.js (Numbara.define(id, definition) for each activity),
 * then calls Numbara.start(id).
 *
 * Contract with the host's translation bridge:
 *   #divI instructions, #divQ question, #divS worked solution, #divE explanation (content areas);
 *   #chooseans, #check, #jawaban show window.arrpre[lang][0], [1] and [6];
 *   window.bahasa ("id" when unset, or "en") is read whenever the page writes a text; assigning it
 *   re-renders the current texts in that language. Formulas are KaTeX nodes (class "katex").
 *
 * Questions are made for one of three levels (def.make(R, level); R.at(easy, medium, hard)), which
 * adapts to the pupil's first answers; no task comes twice in a round.
 *
 * A round has a fixed number of questions (def.round, 10 unless an activity says otherwise). Only the
 * first check of a question scores, and a question whose answer was shown first scores nothing; after
 * the last question the summary (score, stars, the questions answered wrong, "try again" and, where the
 * host offers one, the next activity) takes the place of the question in #divQ. The page fills the
 * window without scrolling, at every zoom of the body: text and drawings grow together to the space they
 * have (fit()); after an answer the worked solution takes the place of the answer controls.
 *
 * A finished round is a "numbara:round" event: { score, questions, level, started, ended (ms since the
 * epoch), answers: [{ text, answer, right, ms }] }, one entry per question checked, its first answer.
 *
 * Speaking: "numbara:speak" events ({ text, what }) carry what the host reads aloud when it reads on its
 * own; Numbara.speech() is what its button reads. "numbara:next" asks for the next activity, which the
 * host offers by setting window.numbaraNextActivity = true and calling Numbara.nextActivityChanged().
 * window.numbaraFocusFeedback = true (set by the host, for screen readers) moves the keyboard to the
 * feedback line after every check, named with the verdict and the hint while it has the focus.
 *
 * Keyboard: options and views by Tab and Enter/Space or by the keys 1-9; number line, map point and clock
 * by the arrow keys; bars by Tab and Up/Down; shaded parts by Tab and Space; the protractor by Tab, the
 * arrows (Shift: small steps) to move it, [ ] (1°) and Page Up/Down (10°) to turn it, then Tab to its
 * number field (a digit typed on the protractor goes there too); order cards by Tab and Left/Right (or
 * Up/Down; the card keeps the focus); objects to sort by Tab and the group's key 1-4 (the focus goes on
 * to the next one not sorted) or Left/Right; pieces to compose a shape by Tab, Enter/Space (pick up, put
 * down), the arrows, R (turn) and Delete (back to the tray); tally rows by Tab and Up/+ or Down/-; Enter
 * checks, N moves on.
 *
 * Test hooks, window.numbaraTest:
 *   expected()     the correct answer of the current question, in the form answer() accepts
 *   wrong()        an answer in the same form that is judged wrong
 *   answer(value)  puts value into the answer control as a user would, presses "check" and returns
 *                  true when the answer was judged correct
 *   value()        what the answer control holds now, in the same form (null when nothing is set)
 *   feedback()     the text of the current feedback
 *   showSolution() presses "jawaban" (shows the worked solution and the explanation)
 *   next()         moves on to the next question (after the last one: to the summary)
 *   kind()         the interaction kind of the current question
 *   round()        { question, of, score, done }: the question's number (1-based) in the round, the
 *                  round's length, the score so far and whether the summary is showing
 *   summary()      the summary's text, empty while the round runs
 *   cheers()       { shown, sounds }: celebrations shown and sounds started since the page loaded
 *   spoken()       [what, text] of every text the page asked to be read aloud ("question", "feedback",
 *                  "solution", "summary", "focus", "pointer"), oldest first
 *   fitted()       "WxH" of the window the layout was last fitted to; empty while fonts are loading
 *                  or a new fit is due
 *   hintAnnounced() the hint as the live region beside the feedback holds it (empty while none shows)
 *   protractor()   where the protractor lies (null for other kinds), placeProtractor() puts it on the angle
 *   level(), setLevel(v), task(), key(), redraw(), disagrees(lang), audit(...), read(text, decimal):
 *                  the question level and the teacher's choice of it, the current task and its key,
 *                  a new question in place, the worked solution's agreement with the answer, and how
 *                  the number field reads a text (see their definitions below)
 * Answer forms by kind: choice: option index; number, numberline: number; fraction: "a/b" or "w a/b";
 * shade: number of shaded parts; grid: "x,y"; clock: "h:mm"; bars: array of numbers; protractor: the
 * number of degrees typed; views: option index; order: the cards' indices (into task.items) in the order
 * shown; sort: each object's group index (-1 while not sorted); tally: array of counts; compose: array of
 * placements [piece, x, y, turn] of the pieces on the board (pieces left in the tray omitted).
 * compositions(limit) gives a compose question's right arrangements.
 */
(function () {
  'use strict';

  var SVGNS = 'http://www.w3.org/2000/svg';
  // Entries 0-8 are the labels the translation bridge and older pages know; later ones are the round's.
  var LABELS = {
    id: ['Jawabanmu:', 'Periksa', 'Soal berikutnya', 'Petunjuk', 'Hapus', 'Skor', 'Lihat jawaban',
      'Langkah penyelesaian', 'Penjelasan', 'Soal @i dari @n', 'Lihat hasil', 'Ulangi', 'Ronde selesai!',
      'Skor: @s dari @n', 'Matikan bunyi'],
    en: ['Your answer:', 'Check', 'Next question', 'Hint', 'Clear', 'Score', 'Show answer',
      'Worked solution', 'Explanation', 'Question @i of @n', 'See results', 'Try again', 'Round complete!',
      'Score: @s of @n', 'Mute sound']
  };
  window.arrpre = LABELS;

  var state = { def: null, q: null, input: null, fb: null, solution: false, tries: 0, scored: false, revealed: false };
  var round = { size: 10, index: 0, score: 0, done: false };
  var currentLang = window.bahasa;
  Object.defineProperty(window, 'bahasa', {
    configurable: true,
    get: function () { return currentLang; },
    set: function (value) {
      var changed = value !== currentLang;
      currentLang = value;
      if (state.q) refreshTexts();
      // What was read in the old language is read again in the new one.
      if (state.q && changed) announce(round.done ? 'summary' : 'question');
    }
  });

  function lang() { return window.bahasa === 'en' ? 'en' : 'id'; }
  function label(i) { return LABELS[lang()][i]; }

  // ---------- numbers and texts ----------

  function fmt(n, l) {
    l = l || lang();
    if (typeof n !== 'number') return String(n);
    var neg = n < 0;
    var s = String(Math.round(Math.abs(n) * 1e6) / 1e6);
    var parts = s.split('.');
    var thousands = l === 'en' ? ',' : '.';
    var whole = parts[0].length > 4 ? parts[0].replace(/\B(?=(\d{3})+(?!\d))/g, thousands) : parts[0];
    var out = parts.length > 1 ? whole + (l === 'en' ? '.' : ',') + parts[1] : whole;
    return (neg ? '\u2212' : '') + out;
  }
  function fmtTex(n, l) {
    if (typeof n !== 'number') return String(n);
    return fmt(n, l).replace('\u2212', '-').replace(/,/g, '{,}');
  }

  // t(id, en, vars): a text in both languages; "@name" is replaced by vars.name, formatted for the
  // language (inside $...$ as TeX). A value may itself be such a text.
  function t(id, en, vars) { return { id: id, en: en === undefined ? id : en, v: vars || null }; }

  function T(x, l) {
    l = l || lang();
    if (x === null || x === undefined) return '';
    if (typeof x === 'number') return fmt(x, l);
    if (typeof x === 'string') return x;
    if (typeof x === 'function') return T(x(l), l);
    if (Array.isArray(x)) return x.map(function (y) { return T(y, l); }).join(' ');
    var s = x[l] !== undefined ? x[l] : x.id;
    if (!x.v) return s;
    var segs = s.split('$');
    return segs.map(function (seg, i) {
      var math = i % 2 === 1;
      return seg.replace(/@(\w+)/g, function (m, k) {
        if (!(k in x.v)) return m;
        var val = x.v[k];
        if (typeof val === 'number') return math ? fmtTex(val, l) : fmt(val, l);
        return T(val, l);
      });
    }).join('$');
  }

  // "@n apel" / "1 apple", "4 apples": a number with its noun, singular in English where it is one.
  function count(n, id, one, many) {
    return function (l) { return fmt(n, l) + ' ' + (l === 'en' ? (n === 1 ? one : many || one + 's') : T(id, 'id')); };
  }

  function el(tag, cls, parent, text) {
    var e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined) e.textContent = text;
    if (parent) parent.appendChild(e);
    return e;
  }

  // Writes a text with $...$ formulas into e (formulas through KaTeX).
  function rich(e, x) {
    var s = T(x);
    var segs = s.split('$');
    segs.forEach(function (seg, i) {
      if (!seg) return;
      if (i % 2 === 0) {
        e.appendChild(document.createTextNode(seg));
      } else {
        var span = el('span', 'math', e);
        // Reading aloud needs the formula's source: the typeset form has no readable text.
        span.setAttribute('data-tex', seg);
        if (window.katex) {
          // Fractions at full size, also in mixed numbers: text-style fractions are too small to read on a
          // projector. A bare "?" is the blank to fill in; as an ordinary symbol it keeps the spacing of a number.
          var tex = seg.replace(/\\[td]?frac\{/g, '\\dfrac{').replace(/(^|[^\\])\?/g, '$1\\mathord{?}');
          window.katex.render(tex, span, { throwOnError: false });
          speakFormula(span, seg);
        } else {
          span.textContent = texToPlain(seg);
        }
      }
    });
    return e;
  }

  function svg(tag, attrs, parent) {
    var e = document.createElementNS(SVGNS, tag);
    if (attrs) Object.keys(attrs).forEach(function (k) { e.setAttribute(k, attrs[k]); });
    if (parent) parent.appendChild(e);
    return e;
  }
  function svgText(parent, x, y, text, attrs) {
    var a = { x: x, y: y, 'text-anchor': 'middle', 'dominant-baseline': 'middle', 'font-size': 30, fill: '#1d2733' };
    if (attrs) Object.keys(attrs).forEach(function (k) { a[k] = attrs[k]; });
    var e = svg('text', a, parent);
    e.textContent = T(text);
    return e;
  }
  function svgBox(parent, w, h, cls, scale) {
    // One user unit is `scale` CSS pixels (default 1) unless the style sheet or a narrow window shrinks it.
    var k = scale || 1;
    // fit() sizes every drawing from its natural width, kept in data-w.
    return svg('svg', { viewBox: '0 0 ' + w + ' ' + h, width: w * k, height: h * k, class: 'visual' + (cls ? ' ' + cls : ''),
      role: 'img', 'data-w': w * k }, parent);
  }
  // Position of a pointer event in the user units of an SVG element.
  function svgPoint(s, ev) {
    var p = s.createSVGPoint();
    p.x = ev.clientX;
    p.y = ev.clientY;
    var m = s.getScreenCTM();
    return m ? p.matrixTransform(m.inverse()) : { x: 0, y: 0 };
  }
  // Press, drag and release with one pointer (mouse, pen or touch); fn(point, phase).
  function onDrag(s, fn) {
    var active = false;
    s.addEventListener('pointerdown', function (ev) {
      active = true;
      if (s.setPointerCapture) s.setPointerCapture(ev.pointerId);
      ev.preventDefault();
      fn(svgPoint(s, ev), 'down');
    });
    s.addEventListener('pointermove', function (ev) {
      if (active) fn(svgPoint(s, ev), 'move');
    });
    function end(ev) {
      if (!active) return;
      active = false;
      fn(svgPoint(s, ev), 'up');
    }
    s.addEventListener('pointerup', end);
    s.addEventListener('pointercancel', end);
  }

  // ---------- random ----------

  var R = {
    int: function (a, b) { return a + Math.floor(Math.random() * (b - a + 1)); },
    pick: function (arr) { return arr[Math.floor(Math.random() * arr.length)]; },
    shuffle: function (arr) {
      var a = arr.slice();
      for (var i = a.length - 1; i > 0; i--) {
        var j = Math.floor(Math.random() * (i + 1));
        var tmp = a[i]; a[i] = a[j]; a[j] = tmp;
      }
      return a;
    },
    chance: function (p) { return Math.random() < p; },
    // The value for the level the question is made for: easy, medium or hard (medium when none is set).
    at: function (easy, medium, hard) { return [easy, medium, hard][R.level >= 0 && R.level <= 2 ? R.level : 1]; },
    // Options for a choice question: the answer and distinct distractors, shuffled.
    // Returns { options, answer } where answer is the answer's index.
    options: function (answer, distractors, count) {
      var seen = {};
      var list = [answer];
      seen[JSON.stringify(answer)] = true;
      distractors.forEach(function (d) {
        var key = JSON.stringify(d);
        if (!seen[key] && list.length < (count || 4)) { seen[key] = true; list.push(d); }
      });
      var shuffled = R.shuffle(list);
      return { options: shuffled, answer: shuffled.indexOf(answer) };
    },
    // Numbers near n (not n), at least min, for distractors.
    near: function (n, spread, min) {
      var out = [];
      for (var d = 1; d <= spread; d++) {
        if (n + d >= (min || 0)) out.push(n + d);
        if (n - d >= (min || 0)) out.push(n - d);
      }
      return R.shuffle(out);
    }
  };
  function gcd(a, b) { a = Math.abs(a); b = Math.abs(b); while (b) { var r = a % b; a = b; b = r; } return a; }
  function lcm(a, b) { return a / gcd(a, b) * b; }

  // Reads a typed number: "12", "-3", "2,5", "2.5", "1.000" (Indonesian thousands) or "1,000" (English).
  function parseNumber(s) {
    if (typeof s === 'number') return s;
    if (s === null || s === undefined) return NaN;
    s = String(s).trim().replace(/\s+/g, '').replace(/\u2212/g, '-');
    if (s === '') return NaN;
    if (/^-?\d{1,3}(\.\d{3})+$/.test(s) && lang() === 'id') s = s.replace(/\./g, '');
    else if (/^-?\d{1,3}(,\d{3})+$/.test(s) && lang() === 'en') s = s.replace(/,/g, '');
    else s = s.replace(',', '.');
    if (!/^-?(\d+\.?\d*|\.\d+)$/.test(s)) return NaN;
    return parseFloat(s);
  }

  // ---------- reading typed answers ----------

  // A group of digits with thousands marks ("47.500", "47,500", "47 500") or with a decimal mark ("2,5",
  // "2.5"). A single mark that the task could mean as its decimal mark in this language is one.
  function groupedNumber(d, decimal) {
    if (/^\d+$/.test(d)) return Number(d);
    if (/^\d{1,3}( \d{3})+([.,]\d+)?$/.test(d)) d = d.replace(/ /g, '');
    if (/\s/.test(d)) return NaN;
    if (/^\d+$/.test(d)) return Number(d);
    var mark = lang() === 'en' ? '.' : ',';
    var grouped = function (sep, dec) {
      var re = new RegExp('^[1-9]\\d{0,2}(\\' + sep + '\\d{3})+(\\' + dec + '\\d+)?$');
      if (!re.test(d)) return NaN;
      // "1,250" in an English decimal task (or "1.250" in an Indonesian one) is still a thousand and more;
      // only the language's own decimal mark, alone, may be read as the decimal point.
      if (decimal && sep === mark && d.split(sep).length === 2) return NaN;
      return Number(d.split(sep).join('').replace(dec, '.'));
    };
    var n = grouped('.', ',');
    if (isNaN(n)) n = grouped(',', '.');
    if (!isNaN(n)) return n;
    if (/^\d*[.,]\d+$/.test(d)) return Number(d.replace(',', '.'));
    return NaN;
  }

  // What a pupil typed into a number field: "12", "-3", "2,5", "Rp47.500", "47,500", "4 apel", "12 cm".
  // { value } with NaN when it holds no single number; empty when nothing was typed.
  function readTyped(text, decimal) {
    var s = String(text === null || text === undefined ? '' : text)
      .replace(/[\u2212\u2013]/g, '-').replace(/[\u00a0\u202f]/g, ' ').trim();
    if (!s) return { value: NaN, empty: true };
    var m = /^(?:rp\.?\s*)?(-?)\s*(?:rp\.?\s*)?(\d[\d.,]*(?: \d{3})*)(.*)$/i.exec(s);
    if (!m) return { value: NaN };
    var digits = m[2], rest = m[3].trim();
    // "3 + 4" or "4 apel 5" are not one number; a word or unit after it ("apel", "cm", "°C", "km/jam") is.
    if (/\d/.test(rest) || (rest && !/^[a-zA-Z\u00c0-\u024f\u00b0%\u00b2\u00b3/.\s]+$/.test(rest))) return { value: NaN };
    var n = groupedNumber(digits.replace(/[.,]$/, ''), decimal);
    return { value: m[1] ? -n : n };
  }

  // A typed fraction or mixed number ("7/6", "1 1/6") as [numerator, denominator] of the improper
  // fraction, or null.
  function readFraction(text) {
    var s = String(text).trim().replace(/\s+/g, ' ');
    var m = /^(?:(-?\d+) )?(\d+) ?\/ ?(\d+)$/.exec(s);
    if (!m) return null;
    var b = Number(m[3]), a = Number(m[2]);
    if (m[1] === undefined) return [a, b];
    var w = Number(m[1]);
    return [w * b + (w < 0 ? -a : a), b];
  }

  // ---------- on-screen keypad ----------

  function keypad(parent, target, opts) {
    var pad = el('div', 'keypad', parent);
    var keys = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0'];
    if (opts && opts.decimal) keys.push(',');
    if (opts && opts.negative) keys.push('\u2212');
    keys.push('\u232b');
    keys.forEach(function (k) {
      var b = el('button', 'key', pad, k);
      b.type = 'button';
      if (k === '\u232b') b.setAttribute('aria-label', T(t('Hapus', 'Delete')));
      b.addEventListener('click', function () {
        var input = target();
        if (!input) return;
        if (k === '\u232b') input.value = input.value.slice(0, -1);
        else if (k === '\u2212') input.value = input.value.charAt(0) === '-' ? input.value.slice(1) : '-' + input.value;
        else input.value += k;
        input.focus();
      });
    });
    return pad;
  }

  // ---------- interaction kinds ----------
  // Each kind builds its control into the answer area and offers:
  //   render() draws it in the current language from its state; get() the current answer or null;
  //   set(v) puts an answer in place as a user would; judge(v); expected(); wrong();
  // and, where the kind has them: isEmpty(); focus() to put the keyboard focus on the control;
  // key(ev) for the keys that move it; pick(i) to choose an option; mark(v, ok) to show on the control
  // how an answer was judged; reveal() to show the right answer; whyWrong(v) a text saying what is wrong.

  var KINDS = {};

  // Outlines of focused SVG shapes are not drawn reliably, so a focused part gets a ring of its own:
  // a copy of the shape on top of the drawing, ignored by the pointer.
  function focusRing(s, target) {
    var ring = null;
    target.addEventListener('focus', function () {
      ring = target.cloneNode(false);
      ['tabindex', 'role', 'aria-label', 'aria-checked', 'aria-valuenow', 'class'].forEach(function (a) { ring.removeAttribute(a); });
      ring.setAttribute('class', 'ring');
      ring.setAttribute('fill', 'none');
      ring.setAttribute('pointer-events', 'none');
      s.appendChild(ring);
    });
    target.addEventListener('blur', function () {
      if (ring && ring.parentNode) ring.parentNode.removeChild(ring);
      ring = null;
    });
  }

  // Makes a whole drawing one keyboard control (number line, map, clock).
  function keyControl(s, name, onKey) {
    s.setAttribute('tabindex', '0');
    s.setAttribute('role', 'slider');
    s.setAttribute('aria-label', T(name));
    s.classList.add('control');
    s.addEventListener('keydown', onKey);
  }

  var ARROWS = { ArrowRight: [1, 0], ArrowLeft: [-1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };

  KINDS.choice = function (task, area) {
    var selected = null, tried = {}, revealed = false, buttons = [];
    function paint() {
      buttons.forEach(function (b, i) {
        var right = i === task.answer;
        b.classList.toggle('selected', i === selected);
        b.classList.toggle('right', right && (!!tried[i] || revealed));
        b.classList.toggle('wrong', !right && !!tried[i]);
        b.setAttribute('aria-pressed', i === selected ? 'true' : 'false');
      });
    }
    function pick(i) {
      if (!(i >= 0 && i < task.options.length)) return false;
      selected = i;
      paint();
      // A tap on an option is the answer: it is checked at once.
      check();
      return true;
    }
    return {
      render: function () {
        area.innerHTML = '';
        buttons = [];
        var wrap = el('div', 'choices' + (task.wide ? ' wide' : ''), area);
        task.options.forEach(function (opt, i) {
          var b = el('button', 'choice', wrap);
          b.type = 'button';
          b.setAttribute('data-key', String(i + 1));
          if (opt && typeof opt === 'object' && opt.draw) {
            var s = svgBox(b, opt.w || 200, opt.h || 160, 'choice-pic');
            opt.draw(s);
            describeOption(s, opt);
            if (opt.label) rich(el('span', 'choice-label', b), opt.label);
          } else {
            rich(el('span', 'choice-text', b), opt);
          }
          b.addEventListener('click', function () { pick(i); });
          buttons.push(b);
        });
        paint();
      },
      get: function () { return selected; },
      set: function (v) { selected = v; paint(); },
      pick: pick,
      judge: function (v) { return v === task.answer; },
      mark: function (v) { tried[v] = true; paint(); },
      reveal: function () { revealed = true; paint(); },
      expected: function () { return task.answer; },
      wrong: function () { return (task.answer + 1) % task.options.length; }
    };
  };

  KINDS.number = function (task, area) {
    var input = null;
    var value = '';
    var tol = task.tol || 1e-9;
    return {
      render: function () {
        if (input) value = input.value;
        area.innerHTML = '';
        var row = el('div', 'number-row', area);
        if (task.prefix) rich(el('span', 'unit', row), task.prefix);
        input = el('input', 'number-input', row);
        input.type = 'text';
        input.id = 'answerInput';
        input.setAttribute('inputmode', task.decimal ? 'decimal' : 'numeric');
        input.setAttribute('autocomplete', 'off');
        input.setAttribute('aria-label', label(0));
        input.value = value;
        input.addEventListener('input', markDirty);
        if (task.unit) rich(el('span', 'unit', row), task.unit);
        keypad(area, function () { return input; }, { decimal: task.decimal, negative: task.negative });
      },
      focus: function () { input.focus({ preventScroll: true }); },
      get: function () {
        var n = readTyped(input ? input.value : value, task.decimal).value;
        return isNaN(n) ? null : n;
      },
      // Something is typed, but no number can be read from it ("tujuh", "3 + 4").
      unreadable: function () { var r = readTyped(input ? input.value : value, task.decimal); return !r.empty && isNaN(r.value); },
      set: function (v) { input.value = typeof v === 'number' ? fmt(v).replace('\u2212', '-') : String(v); },
      judge: function (v) { return Math.abs(v - task.answer) < tol; },
      expected: function () { return task.answer; },
      wrong: function () { return task.answer + Math.max(1, tol * 10); }
    };
  };

  KINDS.fraction = function (task, area) {
    var num = null, den = null, whole = null, last = null;
    var saved = ['', '', ''];
    function parts(v) {
      var p = readFraction(v);
      return p || [NaN, NaN];
    }
    function equivalent(a, b) { return b > 0 && !isNaN(a) && a * task.answer[1] === b * task.answer[0]; }
    return {
      render: function () {
        if (num) saved = [num.value, den.value, whole.value];
        area.innerHTML = '';
        var row = el('div', 'number-row', area);
        if (task.prefix) rich(el('span', 'unit', row), task.prefix);
        // The whole part of a mixed number ("1 1/6"); left empty for a plain fraction. A task whose answers
        // are all below one (task.mixed false) has none.
        whole = el('input', 'number-input small whole', row);
        whole.hidden = task.mixed === false;
        var f = el('div', 'fraction-input', row);
        num = el('input', 'number-input small', f);
        el('div', 'fraction-bar', f);
        den = el('input', 'number-input small', f);
        [num, den].forEach(function (inp, i) {
          inp.type = 'text';
          inp.setAttribute('inputmode', 'numeric');
          inp.setAttribute('autocomplete', 'off');
          inp.setAttribute('aria-label', T(i === 0 ? t('pembilang', 'numerator') : t('penyebut', 'denominator')));
          inp.value = saved[i];
          inp.addEventListener('focus', function () { last = inp; });
          inp.addEventListener('input', markDirty);
        });
        whole.type = 'text';
        whole.setAttribute('inputmode', 'numeric');
        whole.setAttribute('autocomplete', 'off');
        whole.setAttribute('aria-label', T(t('bilangan bulat (untuk pecahan campuran)', 'whole number (for a mixed number)')));
        whole.value = saved[2];
        whole.addEventListener('focus', function () { last = whole; });
        whole.addEventListener('input', markDirty);
        // "/" after the numerator goes on to the denominator, as the fraction is read.
        num.addEventListener('keydown', function (ev) {
          if (ev.key === '/') { ev.preventDefault(); den.focus(); }
        });
        num.id = 'answerInput';
        if (task.unit) rich(el('span', 'unit', row), task.unit);
        last = num;
        keypad(area, function () { return last; }, {});
      },
      focus: function () { num.focus({ preventScroll: true }); },
      get: function () {
        // A whole fraction typed into the numerator ("7/6", "1 1/6") counts as typed.
        var typed = readFraction(num.value);
        if (typed && !den.value.trim() && !whole.value.trim()) return typed[0] + '/' + typed[1];
        var a = parseNumber(num.value), b = parseNumber(den.value), w = whole.value.trim();
        if (isNaN(a) || isNaN(b)) return null;
        if (w === '') return a + '/' + b;
        var wn = parseNumber(w);
        return isNaN(wn) ? null : wn + ' ' + a + '/' + b;
      },
      set: function (v) {
        var s = String(v).trim(), sp = s.indexOf(' ');
        whole.value = sp > 0 ? s.slice(0, sp) : '';
        var p = (sp > 0 ? s.slice(sp + 1) : s).split('/');
        num.value = p[0];
        den.value = p[1] || '';
      },
      judge: function (v) {
        var p = parts(v);
        if (task.simplest) return p[0] === task.answer[0] && p[1] === task.answer[1];
        return equivalent(p[0], p[1]);
      },
      whyWrong: function (v) {
        var p = parts(v);
        if (p[1] === 0) return t('Penyebut tidak boleh 0.', 'The denominator cannot be 0.');
        if (task.simplest && equivalent(p[0], p[1])) {
          return t('Nilainya sudah sama, tetapi belum paling sederhana. Bagi pembilang dan penyebut dengan bilangan yang sama.',
            'It has the right value, but it is not in simplest form yet. Divide the numerator and the denominator by the same number.');
        }
        return null;
      },
      expected: function () { return task.answer[0] + '/' + task.answer[1]; },
      wrong: function () { return (task.answer[0] + 1) + '/' + task.answer[1]; }
    };
  };

  KINDS.numberline = function (task, area) {
    var value = null;
    var W = 1000, H = 190, X0 = 50, X1 = 950, Y = 110;
    var snap = task.snap || task.tick || 1;
    var s, marker, markerText;
    function xOf(v) { return X0 + (v - task.min) / (task.max - task.min) * (X1 - X0); }
    function tidy(v) {
      v = Math.round(v / snap) * snap;
      v = Math.round(v * 1e6) / 1e6;
      return Math.max(task.min, Math.min(task.max, v));
    }
    function vOf(x) { return tidy(task.min + (x - X0) / (X1 - X0) * (task.max - task.min)); }
    function place() {
      marker.setAttribute('visibility', value === null ? 'hidden' : 'visible');
      s.setAttribute('aria-valuenow', value === null ? '' : String(value));
      s.setAttribute('aria-valuetext', value === null ? T(t('belum ada penanda', 'no marker yet')) : fmt(value) + (task.suffix ? T(task.suffix) : ''));
      if (value === null) return;
      marker.setAttribute('transform', 'translate(' + xOf(value) + ',0)');
      markerText.textContent = fmt(value) + (task.suffix ? T(task.suffix) : '');
    }
    function key(ev) {
      var d = ARROWS[ev.key];
      var step = d ? d[0] + d[1] : 0;
      if (ev.key === 'PageUp') step = 5;
      if (ev.key === 'PageDown') step = -5;
      if (!step) return false;
      ev.preventDefault();
      // The first key press shows the marker where the jumps start: the first mark, else the left end.
      if (value === null) value = tidy(task.marks && task.marks.length ? task.marks[0].at : task.min);
      else value = tidy(value + step * snap);
      place();
      markDirty();
      return true;
    }
    return {
      render: function () {
        area.innerHTML = '';
        s = svgBox(area, W, H, 'numberline');
        keyControl(s, t('garis bilangan', 'number line'), key);
        s.setAttribute('aria-label', plainOf(numberlineName(task)));
        s.setAttribute('aria-valuemin', String(task.min));
        s.setAttribute('aria-valuemax', String(task.max));
        svg('rect', { x: 0, y: 0, width: W, height: H, fill: 'transparent' }, s);
        svg('line', { x1: X0 - 30, y1: Y, x2: X1 + 30, y2: Y, stroke: '#334', 'stroke-width': 5 }, s);
        svg('path', { d: 'M' + (X1 + 40) + ' ' + Y + ' l-18 -11 v22 z', fill: '#334' }, s);
        svg('path', { d: 'M' + (X0 - 40) + ' ' + Y + ' l18 -11 v22 z', fill: '#334' }, s);
        var n = Math.round((task.max - task.min) / task.tick);
        var every = task.labelEvery || 1;
        for (var i = 0; i <= n; i++) {
          var v = Math.round((task.min + i * task.tick) * 1e6) / 1e6;
          var major = i % every === 0;
          svg('line', { x1: xOf(v), y1: Y - (major ? 18 : 10), x2: xOf(v), y2: Y + (major ? 18 : 10),
            stroke: '#334', 'stroke-width': major ? 4 : 2 }, s);
          if (major) svgText(s, xOf(v), Y + 48, fmt(v), { 'font-size': n > 20 ? 24 : 30 });
        }
        (task.marks || []).forEach(function (m) {
          svg('circle', { cx: xOf(m.at), cy: Y, r: 11, fill: m.color || '#2a7' }, s);
          if (m.label) svgText(s, xOf(m.at), Y - 40, m.label, { fill: m.color || '#2a7', 'font-size': 26 });
        });
        marker = svg('g', { class: 'marker' }, s);
        svg('path', { d: 'M0 ' + (Y - 6) + ' l-20 -34 h40 z', fill: '#e5533d' }, marker);
        markerText = svgText(marker, 0, Y - 66, '', { fill: '#c0392b', 'font-weight': 'bold', 'font-size': 32 });
        place();
        onDrag(s, function (p, phase) {
          value = vOf(p.x);
          place();
          if (phase === 'up') markDirty();
        });
      },
      focus: function () { s.focus({ preventScroll: true }); },
      key: key,
      get: function () { return value; },
      set: function (v) { value = v; place(); },
      judge: function (v) { return Math.abs(v - task.answer) < 1e-6; },
      expected: function () { return task.answer; },
      wrong: function () { return task.answer + snap <= task.max ? task.answer + snap : task.answer - snap; }
    };
  };

  KINDS.shade = function (task, area) {
    var on = [];
    for (var i = 0; i < task.parts; i++) on.push(false);
    var s, counter, first = null;
    var fill = task.color || '#f39c12';
    function count() { return on.filter(Boolean).length; }
    // The cells of a strip or grid. A strip with a given length and height (in drawing units) matches
    // a strip drawn with the question, part for part, when the two are compared.
    function cell() {
      var cols = task.cols || task.parts, rows = Math.ceil(task.parts / cols);
      return { cols: cols, rows: rows, w: task.length ? task.length / cols : Math.min(110, 900 / cols),
        h: task.height || (task.rows ? Math.min(110, 300 / rows) : 120) };
    }
    function tell() {
      counter.textContent = T(t('Diarsir: @k dari @n bagian', 'Shaded: @k of @n parts', { k: count(), n: task.parts }));
    }
    function draw() {
      s.innerHTML = '';
      var shapes = [];
      if (task.shape === 'circle') {
        var cx = 160, cy = 160, r = 140;
        for (var i = 0; i < task.parts; i++) {
          var a0 = -Math.PI / 2 + i * 2 * Math.PI / task.parts;
          var a1 = a0 + 2 * Math.PI / task.parts;
          var d = task.parts === 1
            ? 'M' + (cx - r) + ' ' + cy + ' a' + r + ' ' + r + ' 0 1 0 ' + 2 * r + ' 0 a' + r + ' ' + r + ' 0 1 0 ' + -2 * r + ' 0'
            : 'M' + cx + ' ' + cy + ' L' + (cx + r * Math.cos(a0)) + ' ' + (cy + r * Math.sin(a0)) +
              ' A' + r + ' ' + r + ' 0 ' + (a1 - a0 > Math.PI ? 1 : 0) + ' 1 ' + (cx + r * Math.cos(a1)) + ' ' +
              (cy + r * Math.sin(a1)) + ' Z';
          shapes.push(svg('path', { d: d }, s));
        }
      } else {
        var c = cell();
        for (var j = 0; j < task.parts; j++) {
          shapes.push(svg('rect', { x: 10 + (j % c.cols) * c.w, y: 10 + Math.floor(j / c.cols) * c.h, width: c.w, height: c.h }, s));
        }
      }
      shapes.forEach(function (p, i) {
        function paint() {
          p.setAttribute('fill', on[i] ? fill : '#fff');
          p.setAttribute('aria-checked', on[i] ? 'true' : 'false');
        }
        function toggle() {
          on[i] = !on[i];
          paint();
          tell();
          markDirty();
        }
        p.setAttribute('stroke', '#334');
        p.setAttribute('stroke-width', 4);
        p.setAttribute('class', 'part');
        p.setAttribute('tabindex', '0');
        p.setAttribute('role', 'checkbox');
        p.setAttribute('aria-label', T(t('bagian @i', 'part @i', { i: i + 1 })));
        paint();
        p.addEventListener('pointerdown', function (ev) {
          ev.preventDefault();
          toggle();
        });
        p.addEventListener('keydown', function (ev) {
          if (ev.key !== ' ' && ev.key !== 'Spacebar') return;
          ev.preventDefault();
          toggle();
        });
        focusRing(s, p);
      });
      first = shapes[0];
    }
    return {
      render: function () {
        area.innerHTML = '';
        var w, h;
        if (task.shape === 'circle') { w = 320; h = 320; } else {
          var c = cell();
          w = 20 + c.cols * c.w;
          h = 20 + c.rows * c.h;
        }
        s = svgBox(area, w, h, 'shade ' + (task.shape === 'circle' ? 'round' : 'bar'));
        describe(s, shadeName(task), true);
        counter = el('div', 'counter', area);
        draw();
        tell();
      },
      focus: function () { if (first) first.focus({ preventScroll: true }); },
      get: function () { return count(); },
      set: function (v) {
        for (var i = 0; i < task.parts; i++) on[i] = i < v;
        if (s) { draw(); tell(); }
      },
      judge: function (v) { return v === task.answer; },
      expected: function () { return task.answer; },
      wrong: function () { return task.answer === task.parts ? task.answer - 1 : task.answer + 1; },
      isEmpty: function () { return count() === 0 && task.answer !== 0; }
    };
  };

  KINDS.grid = function (task, area) {
    var pt = null, s, marker, mtext;
    var N = task.size, C = 560 / N, O = 60;
    function X(x) { return O + x * C; }
    function Y(y) { return O + (N - y) * C; }
    function place() {
      marker.setAttribute('visibility', pt ? 'visible' : 'hidden');
      s.setAttribute('aria-valuetext', pt ? '(' + pt[0] + ', ' + pt[1] + ')' : T(t('belum ada titik', 'no point yet')));
      if (!pt) return;
      marker.setAttribute('transform', 'translate(' + X(pt[0]) + ',' + Y(pt[1]) + ')');
      mtext.textContent = '(' + pt[0] + ', ' + pt[1] + ')';
    }
    function key(ev) {
      var d = ARROWS[ev.key];
      if (!d) return false;
      ev.preventDefault();
      // The first key press puts the point on the origin, where reading coordinates starts.
      if (!pt) pt = [0, 0];
      else pt = [Math.max(0, Math.min(N, pt[0] + d[0])), Math.max(0, Math.min(N, pt[1] + d[1]))];
      place();
      markDirty();
      return true;
    }
    return {
      render: function () {
        area.innerHTML = '';
        s = svgBox(area, 2 * O + N * C + 40, 2 * O + N * C, 'gridmap');
        keyControl(s, t('peta', 'map'), key);
        s.setAttribute('aria-label', plainOf(mapName(task)));
        svg('rect', { x: O, y: O, width: N * C, height: N * C, fill: '#eaf6e4' }, s);
        for (var i = 0; i <= N; i++) {
          svg('line', { x1: X(i), y1: Y(0), x2: X(i), y2: Y(N), stroke: '#9bb', 'stroke-width': 2 }, s);
          svg('line', { x1: X(0), y1: Y(i), x2: X(N), y2: Y(i), stroke: '#9bb', 'stroke-width': 2 }, s);
          // Large axis numbers: the map is often drawn at half its size or less.
          svgText(s, X(i), Y(0) + 34, String(i), { 'font-size': 34 });
          svgText(s, X(0) - 32, Y(i), String(i), { 'font-size': 34 });
        }
        svg('line', { x1: X(0), y1: Y(0), x2: X(N) + 20, y2: Y(0), stroke: '#334', 'stroke-width': 4 }, s);
        svg('line', { x1: X(0), y1: Y(0), x2: X(0), y2: Y(N) - 20, stroke: '#334', 'stroke-width': 4 }, s);
        svgText(s, X(N) + 36, Y(0), 'x', { 'font-size': 30, 'font-style': 'italic' });
        svgText(s, X(0), Y(N) - 36, 'y', { 'font-size': 30, 'font-style': 'italic' });
        (task.landmarks || []).forEach(function (m) {
          if (m.draw) m.draw(s, X(m.at[0]), Y(m.at[1]));
        });
        marker = svg('g', {}, s);
        svg('circle', { r: 16, fill: '#e5533d', stroke: '#fff', 'stroke-width': 4 }, marker);
        mtext = svgText(marker, 0, -38, '', { 'font-size': 36, fill: '#c0392b', 'font-weight': 'bold' });
        place();
        onDrag(s, function (p, phase) {
          var x = Math.round((p.x - O) / C), y = Math.round(N - (p.y - O) / C);
          if (x < 0 || y < 0 || x > N || y > N) return;
          pt = [x, y];
          place();
          if (phase === 'up') markDirty();
        });
      },
      focus: function () { s.focus({ preventScroll: true }); },
      key: key,
      get: function () { return pt ? pt[0] + ',' + pt[1] : null; },
      set: function (v) { pt = String(v).split(',').map(Number); place(); },
      judge: function (v) { var p = String(v).split(',').map(Number); return p[0] === task.answer[0] && p[1] === task.answer[1]; },
      expected: function () { return task.answer[0] + ',' + task.answer[1]; },
      wrong: function () { return ((task.answer[0] + 1) % (N + 1)) + ',' + task.answer[1]; }
    };
  };

  KINDS.clock = function (task, area) {
    var minutes = 0; // 0..719, 0 = 12:00
    var s, hh, mh, dragging = null, lastMin = 0;
    var step = task.step || 5;
    function update() {
      var m = minutes % 60, h = minutes / 60;
      mh.setAttribute('transform', 'rotate(' + m * 6 + ' 200 200)');
      hh.setAttribute('transform', 'rotate(' + h * 30 + ' 200 200)');
      s.setAttribute('aria-valuetext', timeWords(minutes));
    }
    function text(v) { var h = Math.floor(v / 60), m = v % 60; return (h === 0 ? 12 : h) + ':' + (m < 10 ? '0' : '') + m; }
    function parse(v) {
      var p = String(v).split(/[:.]/).map(Number);
      return ((p[0] % 12) * 60 + (p[1] || 0)) % 720;
    }
    function turn(by) {
      minutes = (minutes + by + 720) % 720;
      lastMin = minutes % 60;
      update();
      markDirty();
    }
    // Left and right turn the minute hand (the hour hand follows, as on a real clock); up and down the hour.
    function key(ev) {
      var by = { ArrowRight: step, ArrowLeft: -step, ArrowUp: 60, ArrowDown: -60 }[ev.key];
      if (!by) return false;
      ev.preventDefault();
      turn(by);
      return true;
    }
    return {
      render: function () {
        area.innerHTML = '';
        var wrap = el('div', 'clock-wrap', area);
        s = svgBox(wrap, 400, 400, 'clock');
        keyControl(s, t('jam', 'clock'), key);
        drawClockFace(s);
        hh = svg('line', { x1: 200, y1: 200, x2: 200, y2: 105, stroke: '#1f4e79', 'stroke-width': 14, 'stroke-linecap': 'round', class: 'hand' }, s);
        mh = svg('line', { x1: 200, y1: 200, x2: 200, y2: 50, stroke: '#e5533d', 'stroke-width': 8, 'stroke-linecap': 'round', class: 'hand' }, s);
        svg('circle', { cx: 200, cy: 200, r: 12, fill: '#334' }, s);
        update();
        onDrag(s, function (p, phase) {
          var dx = p.x - 200, dy = p.y - 200;
          var dist = Math.sqrt(dx * dx + dy * dy);
          var ang = (Math.atan2(dx, -dy) * 180 / Math.PI + 360) % 360;
          if (phase === 'down') dragging = dist < 120 ? 'h' : 'm';
          if (dragging === 'm') {
            var m = Math.round(ang / 6 / step) * step % 60;
            var h = Math.floor(minutes / 60);
            // Passing 12 on the dial moves the hour hand on, as on a real clock.
            if (lastMin >= 45 && m < 15) h = (h + 1) % 12;
            else if (lastMin < 15 && m >= 45) h = (h + 11) % 12;
            minutes = h * 60 + m;
            lastMin = m;
          } else if (dragging === 'h') {
            minutes = (Math.floor(ang / 30) % 12) * 60 + minutes % 60;
          }
          update();
          if (phase === 'up') { dragging = null; markDirty(); }
        });
        var btns = el('div', 'clock-buttons', wrap);
        [[-60, t('\u2212 1 jam', '\u2212 1 hour')], [60, t('+ 1 jam', '+ 1 hour')],
          [-step, t('\u2212 @s menit', '\u2212 @s min', { s: step })], [step, t('+ @s menit', '+ @s min', { s: step })]].forEach(function (b) {
          var btn = el('button', 'small-btn', btns, T(b[1]));
          btn.type = 'button';
          btn.addEventListener('click', function () { turn(b[0]); });
        });
      },
      focus: function () { s.focus({ preventScroll: true }); },
      key: key,
      get: function () { return text(minutes); },
      set: function (v) { minutes = parse(v); lastMin = minutes % 60; update(); },
      judge: function (v) { return parse(v) === parse(task.answer); },
      expected: function () { return text(parse(task.answer)); },
      wrong: function () { return text((parse(task.answer) + 60) % 720); },
      isEmpty: function () { return false; }
    };
  };

  KINDS.bars = function (task, area) {
    var vals = task.labels.map(function () { return 0; });
    var s, bars = [], tops = [], cols = [], names = [], bad = [];
    var n = task.labels.length, max = task.max;
    var O = 80, W = 860, H = 360, B = 420;
    var bw = Math.min(120, (W - O) / n * 0.6);
    function xOf(i) { return O + (i + 0.5) * (W - O) / n; }
    function yOf(v) { return B - v / max * H; }
    function update() {
      vals.forEach(function (v, i) {
        bars[i].setAttribute('y', yOf(v));
        bars[i].setAttribute('height', B - yOf(v));
        tops[i].setAttribute('y', yOf(v) - 24);
        tops[i].textContent = String(v);
        cols[i].setAttribute('aria-valuenow', String(v));
        cols[i].setAttribute('aria-valuetext', fmt(v));
        var wrong = bad.indexOf(i) >= 0;
        names[i].setAttribute('class', wrong ? 'bar-name wrong' : 'bar-name');
        bars[i].setAttribute('class', wrong ? 'bar wrong' : 'bar');
      });
    }
    function setBar(i, v) {
      vals[i] = Math.max(0, Math.min(max, v));
      // A changed bar is no longer the one the last check found wrong.
      bad = bad.filter(function (b) { return b !== i; });
      update();
      markDirty();
    }
    function wrongBars(v) {
      var out = [];
      task.answer.forEach(function (a, i) { if (v[i] !== a) out.push(i); });
      return out;
    }
    return {
      render: function () {
        area.innerHTML = '';
        s = svgBox(area, W + 40, 500, 'bars');
        describe(s, t('Diagram batang untuk diisi', 'A bar chart to fill in'), true);
        svg('rect', { x: 0, y: 0, width: W + 40, height: 500, fill: 'transparent' }, s);
        for (var v = 0; v <= max; v += task.gridStep || 1) {
          svg('line', { x1: O, y1: yOf(v), x2: W, y2: yOf(v), stroke: '#ccd', 'stroke-width': 2 }, s);
          svgText(s, O - 30, yOf(v), String(v), { 'font-size': 24 });
        }
        svg('line', { x1: O, y1: B, x2: W, y2: B, stroke: '#334', 'stroke-width': 4 }, s);
        svg('line', { x1: O, y1: B, x2: O, y2: yOf(max) - 10, stroke: '#334', 'stroke-width': 4 }, s);
        bars = []; tops = []; cols = []; names = [];
        task.labels.forEach(function (l, i) {
          bars.push(svg('rect', { x: xOf(i) - bw / 2, width: bw, fill: task.colors ? task.colors[i] : '#3b8fd9', rx: 6 }, s));
          tops.push(svgText(s, xOf(i), 0, '', { 'font-size': 28, 'font-weight': 'bold' }));
          names.push(svgText(s, xOf(i), B + 36, l, { 'font-size': 26 }));
          // The bar's whole column is its keyboard target, so that an empty bar has a visible ring too.
          var col = svg('rect', { x: xOf(i) - bw / 2 - 12, y: yOf(max) - 40, width: bw + 24, height: B - yOf(max) + 96,
            rx: 10, fill: 'transparent', tabindex: '0', role: 'slider', 'aria-label': T(l),
            'aria-valuemin': '0', 'aria-valuemax': String(max), class: 'bar-col' }, s);
          col.addEventListener('keydown', function (ev) {
            var d = ARROWS[ev.key];
            if (!d) return;
            ev.preventDefault();
            if (d[1]) setBar(i, vals[i] + d[1] * (task.step || 1));
            else if (cols[i + d[0]]) cols[i + d[0]].focus();
          });
          focusRing(s, col);
          cols.push(col);
        });
        update();
        var current = null;
        onDrag(s, function (p, phase) {
          if (phase === 'down') {
            current = Math.floor((p.x - O) / ((W - O) / n));
            if (current < 0 || current >= n) current = null;
          }
          if (current === null) return;
          // A chart counted in steps (task.step, 1 unless set) snaps its bars to them.
          setBar(current, Math.round((B - p.y) / H * max / (task.step || 1)) * (task.step || 1));
          if (phase === 'up') current = null;
        });
      },
      focus: function () { if (cols[0]) cols[0].focus({ preventScroll: true }); },
      get: function () { return vals.slice(); },
      set: function (v) { vals = v.slice(); update(); },
      judge: function (v) { return v.length === task.answer.length && v.every(function (x, i) { return x === task.answer[i]; }); },
      mark: function (v, ok) { bad = ok ? [] : wrongBars(v); update(); },
      whyWrong: function (v) {
        var list = wrongBars(v).map(function (i) { return task.labels[i]; });
        if (!list.length) return null;
        var joined = function (l) {
          var words = list.map(function (x) { return T(x, l); });
          var and = l === 'en' ? ' and ' : ' dan ';
          return words.length > 1 ? words.slice(0, -1).join(', ') + and + words[words.length - 1] : words[0];
        };
        return list.length > 1
          ? t('Batang @l belum tepat.', 'The bars for @l are not right yet.', { l: joined })
          : t('Batang @l belum tepat.', 'The bar for @l is not right yet.', { l: joined });
      },
      expected: function () { return task.answer.slice(); },
      wrong: function () { var w = task.answer.slice(); w[0] = w[0] === max ? w[0] - 1 : w[0] + 1; return w; },
      isEmpty: function () { return vals.every(function (x) { return x === 0; }); }
    };
  };

  // ---------- protractor: place a protractor on a drawn angle, then write what it reads ----------
  // task: answer (degrees), rays [d1, d2] (directions in degrees, counter-clockwise from the right),
  // optional shape (points of a polygon whose corner at (0, 0) is the angle, y up, in drawing units),
  // names { vertex, ends: [a, b] } (letters written at the vertex and the rays' ends).
  // The protractor is only a tool: the typed number is what is judged.

  var PRO = { W: 640, H: 640, R: 290, RAY: 305, KNOB: 150, STEP: 10, NEAR: 8, TURN_NEAR: 2 };

  function degDiff(a, b) { var d = ((a - b) % 360 + 540) % 360 - 180; return d; }
  function dirX(d) { return Math.cos(d * Math.PI / 180); }
  function dirY(d) { return -Math.sin(d * Math.PI / 180); }

  KINDS.protractor = function (task, area) {
    var V = { x: PRO.W / 2, y: PRO.H / 2 };
    var rays = task.rays.slice();
    var names = task.names || { vertex: 'B', ends: ['A', 'C'] };
    var s, tool, body, input = null, typed = '';
    // Where the protractor lies at first: straight, at the foot of the drawing.
    var mid = rays[0] + degDiff(rays[1], rays[0]) / 2;
    var at = { x: V.x, y: PRO.H - 30, turn: 0 };

    function clampTool() {
      at.x = Math.max(0, Math.min(PRO.W, at.x));
      at.y = Math.max(0, Math.min(PRO.H, at.y));
      at.turn = ((Math.round(at.turn) % 360) + 360) % 360;
    }
    // Where it lies against the angle: on the vertex, the base along which side, and what each scale
    // reads where the other side crosses it (null while it does not lie on the angle).
    function where() {
      var dx = at.x - V.x, dy = at.y - V.y;
      var onVertex = Math.sqrt(dx * dx + dy * dy) <= PRO.NEAR;
      var base = -1, inner = null;
      rays.forEach(function (r, i) {
        if (base >= 0) return;
        var other = rays[1 - i];
        // The base's zero end (inner scale) or its 180 end along this side, the other side under the arc.
        [0, 180].forEach(function (end) {
          if (base >= 0 || Math.abs(degDiff(r, at.turn + end)) > PRO.TURN_NEAR) return;
          var rel = ((other - at.turn) % 360 + 360) % 360;
          if (rel <= 180 + PRO.TURN_NEAR || rel >= 360 - PRO.TURN_NEAR) { base = i; inner = Math.round(rel >= 360 - PRO.TURN_NEAR ? 0 : Math.min(180, rel)); }
        });
      });
      var onRay = base >= 0;
      return { x: at.x, y: at.y, turn: at.turn, vertex: [V.x, V.y], rays: rays.slice(), onVertex: onVertex, onRay: onRay,
        placed: onVertex && onRay, base: base, inner: onVertex && onRay ? inner : null, outer: onVertex && onRay ? 180 - inner : null };
    }
    function steps(n) { return Math.round(Math.abs(n) / PRO.STEP); }
    function valueText() {
      var w = where();
      if (w.placed) {
        return T(t('Busur terpasang: titik tengahnya di titik @v dan garis dasarnya pada sisi @v@a. Sisi @v@c melewati angka @i pada skala dalam dan @o pada skala luar.',
          'The protractor is in place: its centre on point @v and its base line along side @v@a. Side @v@c crosses @i on the inner scale and @o on the outer scale.',
          { v: names.vertex, a: names.ends[w.base], c: names.ends[1 - w.base], i: w.inner, o: w.outer }));
      }
      var parts = [];
      if (!w.onVertex) {
        var dx = V.x - at.x, dy = at.y - V.y;
        var moves = [];
        if (steps(dx)) moves.push(dx > 0 ? t('@n ke kanan', '@n to the right', { n: count(steps(dx), 'langkah', 'step') }) : t('@n ke kiri', '@n to the left', { n: count(steps(dx), 'langkah', 'step') }));
        if (steps(dy)) moves.push(dy > 0 ? t('@n ke atas', '@n up', { n: count(steps(dy), 'langkah', 'step') }) : t('@n ke bawah', '@n down', { n: count(steps(dy), 'langkah', 'step') }));
        parts.push(moves.length ? t('Titik sudut @v ada @m dari titik tengah busur.', 'Vertex @v is @m from the protractor\'s centre.', { v: names.vertex, m: function (l) { return moves.map(function (m) { return T(m, l); }).join(l === 'en' ? ' and ' : ' dan '); } })
          : t('Titik tengah busur hampir di titik sudut @v.', 'The protractor\'s centre is almost on vertex @v.', { v: names.vertex }));
      } else {
        parts.push(t('Titik tengah busur di titik sudut @v.', 'The protractor\'s centre is on vertex @v.', { v: names.vertex }));
      }
      parts.push(t('Garis dasarnya miring @r derajat.', 'Its base line is turned @r degrees.', { r: at.turn }));
      if (w.onVertex) parts.push(t('Putar busur sampai garis dasarnya pada satu sisi sudut.', 'Turn it until its base line lies along one side of the angle.'));
      return parts.map(function (p) { return T(p); }).join(' ');
    }
    function place() {
      if (!tool) return;
      tool.setAttribute('transform', 'translate(' + at.x + ',' + at.y + ') rotate(' + -at.turn + ')');
      body.setAttribute('aria-valuenow', String(at.turn));
      body.setAttribute('aria-valuetext', valueText());
    }
    function change() { clampTool(); place(); }
    function moveBy(dx, dy) { at.x += dx; at.y += dy; change(); }
    function turnBy(d) { at.turn += d; change(); }
    // Arrows move it (Shift: a small step), [ and ] turn it by one degree, Page Up and Down by ten;
    // a digit goes to the number field.
    function key(ev) {
      var d = ARROWS[ev.key], step = ev.shiftKey ? 2 : PRO.STEP;
      if (d) { ev.preventDefault(); moveBy(d[0] * step, -d[1] * step); return true; }
      var turn = { '[': 1, ']': -1, PageUp: 10, PageDown: -10 }[ev.key];
      if (turn) { ev.preventDefault(); turnBy(turn); return true; }
      if (/^[0-9]$/.test(ev.key) && input) {
        ev.preventDefault();
        input.value += ev.key;
        input.focus({ preventScroll: true });
        markDirty();
        return true;
      }
      return false;
    }
    function drawAngle() {
      var ends = rays.map(function (r) { return [V.x + PRO.RAY * dirX(r), V.y + PRO.RAY * dirY(r)]; });
      if (task.shape) {
        var pts = task.shape.map(function (p) { return (V.x + p[0]) + ',' + (V.y - p[1]); }).join(' ');
        svg('polygon', { points: pts, fill: '#fff3d6', stroke: '#334', 'stroke-width': 5, 'stroke-linejoin': 'round' }, s);
        // A side shorter than the protractor is read on its line drawn on.
        rays.forEach(function (r, i) {
          svg('line', { x1: V.x, y1: V.y, x2: ends[i][0], y2: ends[i][1], stroke: '#334', 'stroke-width': 2.5, 'stroke-dasharray': '10 8' }, s);
        });
      } else {
        rays.forEach(function (r, i) {
          svg('line', { x1: V.x, y1: V.y, x2: ends[i][0], y2: ends[i][1], stroke: '#334', 'stroke-width': 5, 'stroke-linecap': 'round' }, s);
          svg('circle', { cx: ends[i][0], cy: ends[i][1], r: 6, fill: '#334' }, s);
        });
      }
      // The angle's own mark at the vertex.
      var a0 = rays[0], sweep = degDiff(rays[1], rays[0]), rr = 42;
      var p0 = [V.x + rr * dirX(a0), V.y + rr * dirY(a0)], p1 = [V.x + rr * dirX(a0 + sweep), V.y + rr * dirY(a0 + sweep)];
      svg('path', { d: 'M' + V.x + ' ' + V.y + ' L' + p0[0] + ' ' + p0[1] + ' A' + rr + ' ' + rr + ' 0 0 ' + (sweep > 0 ? 0 : 1) + ' ' + p1[0] + ' ' + p1[1] + ' Z',
        fill: '#ffcc80', stroke: '#e67e22', 'stroke-width': 3 }, s);
      svg('circle', { cx: V.x, cy: V.y, r: 6, fill: '#334' }, s);
      if (task.shape && task.shapeLabels) {
        // A polygon's corners are named where they are, outward from its middle.
        var n = task.shape.length, mx = 0, my = 0;
        task.shape.forEach(function (p) { mx += p[0] / n; my += p[1] / n; });
        task.shape.forEach(function (p, i) {
          var dx = p[0] - mx, dy = p[1] - my, d = Math.sqrt(dx * dx + dy * dy) || 1;
          svgText(s, Math.max(20, Math.min(PRO.W - 20, V.x + p[0] + 30 * dx / d)), Math.max(20, Math.min(PRO.H - 20, V.y - p[1] - 30 * dy / d)), task.shapeLabels[i], { 'font-size': 34, 'font-weight': 'bold' });
        });
        return;
      }
      // Letters just outside the angle, at the vertex and beyond the ends of the sides.
      var out = mid + 180;
      svgText(s, V.x + 34 * dirX(out), V.y + 34 * dirY(out), names.vertex, { 'font-size': 34, 'font-weight': 'bold' });
      rays.forEach(function (r, i) {
        var lx = Math.max(20, Math.min(PRO.W - 20, ends[i][0] + 26 * dirX(r))), ly = Math.max(20, Math.min(PRO.H - 20, ends[i][1] + 26 * dirY(r)));
        svgText(s, lx, ly, names.ends[i], { 'font-size': 34, 'font-weight': 'bold' });
      });
    }
    function drawTool() {
      var R = PRO.R;
      tool = svg('g', { class: 'protractor' }, s);
      body = svg('path', { d: 'M' + (-R - 14) + ' 26 V0 H' + -R + ' A' + R + ' ' + R + ' 0 0 1 ' + R + ' 0 H' + (R + 14) + ' V26 Z',
        fill: 'rgba(190, 222, 255, 0.42)', stroke: '#1f6fc5', 'stroke-width': 3, class: 'protractor-body' }, tool);
      body.setAttribute('tabindex', '0');
      body.setAttribute('role', 'slider');
      body.setAttribute('aria-label', T(t('busur derajat', 'protractor')));
      body.setAttribute('aria-valuemin', '0');
      body.setAttribute('aria-valuemax', '359');
      body.addEventListener('keydown', key);
      focusRing(tool, body);
      for (var a = 0; a <= 180; a++) {
        var len = a % 10 === 0 ? 24 : a % 5 === 0 ? 16 : 9, c = Math.cos(a * Math.PI / 180), sn = Math.sin(a * Math.PI / 180);
        svg('line', { x1: R * c, y1: -R * sn, x2: (R - len) * c, y2: -(R - len) * sn, stroke: '#1d2733', 'stroke-width': a % 10 === 0 ? 2.5 : 1.2, 'pointer-events': 'none' }, tool);
        if (a % 10 === 0) {
          // Outer scale from the left end, inner scale from the right end, each written along the arc.
          var rot = 90 - a;
          svgText(tool, (R - 42) * c, -(R - 42) * sn, String(180 - a), { 'font-size': 24, fill: '#0d47a1', 'font-weight': 'bold', transform: 'rotate(' + rot + ' ' + (R - 42) * c + ' ' + -(R - 42) * sn + ')', 'pointer-events': 'none' });
          svgText(tool, (R - 74) * c, -(R - 74) * sn, String(a), { 'font-size': 21, fill: '#b71c1c', 'font-weight': 'bold', transform: 'rotate(' + rot + ' ' + (R - 74) * c + ' ' + -(R - 74) * sn + ')', 'pointer-events': 'none' });
        }
      }
      svg('path', { d: 'M' + -(R - 94) + ' 0 A' + (R - 94) + ' ' + (R - 94) + ' 0 0 1 ' + (R - 94) + ' 0', fill: 'none', stroke: '#1f6fc5', 'stroke-width': 1.5, 'pointer-events': 'none' }, tool);
      svg('line', { x1: -R, y1: 0, x2: R, y2: 0, stroke: '#1d2733', 'stroke-width': 2, 'pointer-events': 'none' }, tool);
      svg('line', { x1: 0, y1: 0, x2: 0, y2: -30, stroke: '#1d2733', 'stroke-width': 2, 'pointer-events': 'none' }, tool);
      svg('circle', { cx: 0, cy: 0, r: 7, fill: 'none', stroke: '#e5533d', 'stroke-width': 3, 'pointer-events': 'none' }, tool);
      // The knob that turns it.
      var knob = svg('g', { class: 'protractor-knob', transform: 'translate(0,' + -PRO.KNOB + ')' }, tool);
      svg('circle', { r: 30, fill: '#ffb300', stroke: '#8a5a00', 'stroke-width': 3 }, knob);
      svg('path', { d: 'M-14 4 A15 15 0 1 1 4 14', fill: 'none', stroke: '#1d2733', 'stroke-width': 4, 'stroke-linecap': 'round' }, knob);
      svg('path', { d: 'M-22 0 L-14 10 L-6 0 Z', fill: '#1d2733' }, knob);
    }
    // Pointer positions in the protractor's own units (centre at 0, base along x, arc above).
    function local(p) {
      var dx = p.x - at.x, dy = p.y - at.y, r = at.turn * Math.PI / 180;
      return { x: dx * Math.cos(r) - dy * Math.sin(r), y: dx * Math.sin(r) + dy * Math.cos(r) };
    }
    function listen() {
      var mode = null, grip = null;
      onDrag(s, function (p, phase) {
        if (phase === 'down') {
          var l = local(p), k = Math.sqrt(l.x * l.x + Math.pow(l.y + PRO.KNOB, 2));
          mode = k <= 36 ? 'turn' : (l.y <= 26 && l.y >= -PRO.R - 4 && Math.abs(l.x) <= PRO.R + 14 && l.x * l.x + Math.min(0, l.y) * Math.min(0, l.y) <= (PRO.R + 14) * (PRO.R + 14)) ? 'move' : null;
          grip = { x: p.x - at.x, y: p.y - at.y };
          if (mode) body.focus({ preventScroll: true });
        }
        if (mode === 'move') { at.x = Math.round(p.x - grip.x); at.y = Math.round(p.y - grip.y); change(); }
        if (mode === 'turn') {
          // The knob sits on the 90 line: the base follows the pointer's direction less a right angle.
          var ang = Math.atan2(-(p.y - at.y), p.x - at.x) * 180 / Math.PI;
          at.turn = Math.round(ang - 90);
          change();
        }
        if (phase === 'up') mode = null;
      });
    }
    return {
      render: function () {
        if (input) typed = input.value;
        area.innerHTML = '';
        var wrap = el('div', 'protractor-wrap', area);
        s = svgBox(wrap, PRO.W, PRO.H, 'protractor-view');
        describe(s, protractorName(task, names), true);
        svg('rect', { x: 0, y: 0, width: PRO.W, height: PRO.H, fill: '#fbfdff' }, s);
        drawAngle();
        drawTool();
        place();
        listen();
        var side = el('div', 'protractor-side', wrap);
        var row = el('div', 'number-row', side);
        input = el('input', 'number-input', row);
        input.type = 'text';
        input.id = 'answerInput';
        input.setAttribute('inputmode', 'numeric');
        input.setAttribute('autocomplete', 'off');
        input.setAttribute('aria-label', T(t('Besar sudut dalam derajat', 'The angle in degrees')));
        input.value = typed;
        input.addEventListener('input', markDirty);
        el('span', 'unit', row, '\u00b0');
        var turns = el('div', 'protractor-turns', side);
        [[10, t('Putar ke kiri 10 derajat', 'Turn left by 10 degrees'), '\u21ba 10\u00b0'], [1, t('Putar ke kiri 1 derajat', 'Turn left by 1 degree'), '\u21ba 1\u00b0'],
          [-1, t('Putar ke kanan 1 derajat', 'Turn right by 1 degree'), '\u21bb 1\u00b0'], [-10, t('Putar ke kanan 10 derajat', 'Turn right by 10 degrees'), '\u21bb 10\u00b0']].forEach(function (b) {
          var btn = el('button', 'small-btn', turns, b[2]);
          btn.type = 'button';
          btn.setAttribute('aria-label', T(b[1]));
          btn.addEventListener('click', function () { turnBy(b[0]); });
        });
        keypad(side, function () { return input; }, {});
      },
      focus: function () { body.focus({ preventScroll: true }); },
      key: key,
      get: function () {
        var n = readTyped(input ? input.value : typed, false).value;
        return isNaN(n) ? null : n;
      },
      unreadable: function () { var r = readTyped(input ? input.value : typed, false); return !r.empty && isNaN(r.value); },
      set: function (v) { if (input) input.value = typeof v === 'number' ? fmt(v).replace('\u2212', '-') : String(v); else typed = String(v); },
      judge: function (v) { return Math.abs(v - task.answer) < 1e-9; },
      whyWrong: function (v) {
        if (v !== task.answer && Math.abs(v - (180 - task.answer)) < 1e-9) {
          return t('Kamu membaca skala yang lain: @v° = 180° \u2212 @a°.', 'You read the other scale: @v° = 180° \u2212 @a°.', { v: v, a: task.answer });
        }
        if (v > 180) return t('Busur derajat ini hanya sampai 180°.', 'This protractor only goes up to 180°.');
        return null;
      },
      expected: function () { return task.answer; },
      wrong: function () { return task.answer <= 170 ? task.answer + 10 : task.answer - 10; },
      // For the tests: where it lies (in drawing units and window pixels), and a place as a pupil would
      // leave it: centre on the vertex, base along the first side that has the other one under its arc.
      where: function () {
        var w = where(), m = s && s.getScreenCTM();
        var px = function (x, y) { if (!m) return null; var q = s.createSVGPoint(); q.x = x; q.y = y; q = q.matrixTransform(m); return [q.x, q.y]; };
        var kr = PRO.KNOB, r = at.turn * Math.PI / 180;
        w.centreAt = px(at.x, at.y);
        w.vertexAt = px(V.x, V.y);
        w.knobAt = px(at.x - kr * Math.sin(r), at.y - kr * Math.cos(r));
        w.unit = m ? m.a : 1;
        return w;
      },
      place: function () {
        at.x = V.x;
        at.y = V.y;
        var rel = ((rays[1] - rays[0]) % 360 + 360) % 360;
        at.turn = rel <= 180 ? rays[0] : rays[1];
        change();
        return where();
      }
    };
  };

  function protractorName(task, names) {
    return t('Sudut @a@v@c: dua sisi dari titik sudut @v@s, dan sebuah busur derajat dengan skala luar dan skala dalam dari 0 sampai 180 yang dapat digeser dan diputar.',
      'Angle @a@v@c: two sides from vertex @v@s, and a protractor with an outer and an inner scale from 0 to 180 that can be moved and turned.',
      { a: names.ends[0], v: names.vertex, c: names.ends[1], s: task.shapeName ? t(', pada sudut @n', ', at a corner of @n', { n: task.shapeName }) : '' });
  }

  // ---------- views: the front, top or side view of a building of unit cubes ----------
  // task: heights (rows from the back to the front, each a list of stack heights from left to right),
  // view ('front', 'top' or 'side': from the right), options (grids: rows from the top, 1 = a square),
  // answer (the index of the right grid), from (per option what it is: 'front', 'top', 'side', 'mirror',
  // 'changed'), optional letters. Picked like a choice.

  var VIEW_NAMES = {
    front: t('tampak depan', 'front view'), top: t('tampak atas', 'top view'), side: t('tampak samping kanan', 'right side view')
  };

  // The grid one sees of a building from the front, from the top or from the right.
  function buildingView(heights, view) {
    var rows = heights.length, g = [], r, z;
    if (view === 'top') {
      for (r = 0; r < rows; r++) g.push(heights[r].map(function (h) { return h > 0 ? 1 : 0; }));
      return g;
    }
    // From the right the front row is on the left.
    var tall = view === 'front'
      ? heights[0].map(function (x, c2) { return Math.max.apply(null, heights.map(function (row) { return row[c2]; })); })
      : heights.map(function (row) { return Math.max.apply(null, row); }).reverse();
    var top = Math.max.apply(null, tall);
    for (z = top; z >= 1; z--) g.push(tall.map(function (h) { return h >= z ? 1 : 0; }));
    return g;
  }

  // A grid in words, row by row from the top: "baris 1: persegi ke-1 dan ke-3".
  function gridWords(g) {
    return function (l) {
      return g.map(function (row, i) {
        var on = [];
        row.forEach(function (x, j) { if (x) on.push(j + 1); });
        var list = on.length > 1 ? on.slice(0, -1).join(', ') + (l === 'en' ? ' and ' : ' dan ') + on[on.length - 1] : String(on[0] || '');
        if (l === 'en') return 'row ' + (i + 1) + ': ' + (on.length ? (on.length > 1 ? 'squares ' : 'square ') + list : 'empty');
        return 'baris ' + (i + 1) + ': ' + (on.length ? 'persegi ke-' + on.join(', ke-').replace(/, ke-(\d+)$/, ' dan ke-$1') : 'kosong');
      }).join('; ');
    };
  }

  function drawViewGrid(s, g, w, h) {
    var rows = g.length, cols = g[0].length, k = Math.min((w - 24) / cols, (h - 24) / rows, 58);
    var x0 = (w - cols * k) / 2, y0 = (h - rows * k) / 2;
    g.forEach(function (row, r) {
      row.forEach(function (x, c) {
        svg('rect', { x: x0 + c * k, y: y0 + r * k, width: k, height: k, fill: x ? '#4f9de0' : 'none', stroke: x ? '#1d2733' : '#c5d2e0',
          'stroke-width': x ? 3 : 1.5, 'stroke-dasharray': x ? 'none' : '4 4' }, s);
      });
    });
  }

  // A building of unit cubes drawn in 3D: rows go towards the front (down to the left), columns to the
  // right (down to the right); the top faces are light, the front faces middle, the right faces dark.
  function drawBuilding(parent, heights, opts) {
    opts = opts || {};
    var a = 56, cx = a * Math.cos(Math.PI / 6), cy = a * Math.sin(Math.PI / 6);
    var rows = heights.length, cols = heights[0].length, top = 0;
    heights.forEach(function (row) { row.forEach(function (h) { top = Math.max(top, h); }); });
    function P(c, r, z) { return [(c - r) * cx, (c + r) * cy - z * a]; }
    var minX = P(0, rows, 0)[0], maxX = P(cols, 0, 0)[0], minY = P(0, 0, top)[1], maxY = P(cols, rows, 0)[1];
    var pad = 70, W = maxX - minX + 2 * pad, H = maxY - minY + 2 * pad - 10;
    var s = svgBox(parent, W, H, 'building', 1.2);
    var ox = pad - minX, oy = pad - minY - 20;
    function pts(list) { return list.map(function (p) { return (p[0] + ox) + ',' + (p[1] + oy); }).join(' '); }
    var cubes = [];
    heights.forEach(function (row, r) { row.forEach(function (h, c) { for (var z = 0; z < h; z++) cubes.push([c, r, z]); }); });
    // Farther cubes first: the sum of the coordinates grows towards the viewer.
    cubes.sort(function (p, q) { return (p[0] + p[1] + p[2]) - (q[0] + q[1] + q[2]) || p[2] - q[2]; });
    // The floor's squares, so that an empty place shows as one.
    for (var fr = 0; fr < rows; fr++) {
      for (var fc = 0; fc < cols; fc++) {
        svg('polygon', { points: pts([P(fc, fr, 0), P(fc + 1, fr, 0), P(fc + 1, fr + 1, 0), P(fc, fr + 1, 0)]), fill: '#f1f4f8', stroke: '#aab6c4', 'stroke-width': 1.5 }, s);
      }
    }
    cubes.forEach(function (q) {
      var c = q[0], r = q[1], z = q[2];
      var faces = [[[P(c, r, z + 1), P(c + 1, r, z + 1), P(c + 1, r + 1, z + 1), P(c, r + 1, z + 1)], '#e3f0ff'],
        [[P(c, r + 1, z), P(c + 1, r + 1, z), P(c + 1, r + 1, z + 1), P(c, r + 1, z + 1)], '#7fb3e6'],
        [[P(c + 1, r, z), P(c + 1, r + 1, z), P(c + 1, r + 1, z + 1), P(c + 1, r, z + 1)], '#3f78b5']];
      faces.forEach(function (f) { svg('polygon', { points: pts(f[0]), fill: f[1], stroke: '#1d2733', 'stroke-width': 2.5, 'stroke-linejoin': 'round' }, s); });
    });
    // Where "front" and "right" are.
    var front = P(cols / 2, rows, 0), right = P(cols, rows / 2, 0);
    var fa = [front[0] + ox - 40, front[1] + oy + 34], ra = [right[0] + ox + 40, right[1] + oy + 34];
    svg('path', { d: 'M' + (fa[0] - 26) + ' ' + (fa[1] + 15) + ' L' + fa[0] + ' ' + fa[1] + ' m-14 -1 l14 1 l-6 12', fill: 'none', stroke: '#c0392b', 'stroke-width': 4, 'stroke-linecap': 'round' }, s);
    svgText(s, fa[0] - 38, fa[1] + 34, t('depan', 'front'), { 'font-size': 26, fill: '#c0392b', 'font-weight': 'bold' });
    svg('path', { d: 'M' + (ra[0] + 26) + ' ' + (ra[1] + 15) + ' L' + ra[0] + ' ' + ra[1] + ' m14 -1 l-14 1 l6 12', fill: 'none', stroke: '#c0392b', 'stroke-width': 4, 'stroke-linecap': 'round' }, s);
    svgText(s, ra[0] + 38, ra[1] + 34, t('kanan', 'right'), { 'font-size': 26, fill: '#c0392b', 'font-weight': 'bold' });
    describe(s, buildingWords(heights));
    return s;
  }

  function buildingWords(heights) {
    var n = 0;
    heights.forEach(function (row) { row.forEach(function (h) { n += h; }); });
    return function (l) {
      var rows = heights.map(function (row, r) {
        var which = r === 0 ? (l === 'en' ? 'back row' : 'baris belakang') : r === heights.length - 1 ? (l === 'en' ? 'front row' : 'baris depan') : (l === 'en' ? 'middle row' : 'baris tengah');
        if (heights.length > 3 && r > 0 && r < heights.length - 1) which += ' ' + (r + 1);
        return which + ': ' + row.join(', ');
      });
      return T(t('Bangunan dari @n kubus satuan. Tinggi tumpukan dari kiri ke kanan, @r', 'A building of @n unit cubes. The stacks\' heights from left to right, @r',
        { n: n, r: rows.join('; ') }), l);
    };
  }

  var VIEW_LETTERS = ['A', 'B', 'C', 'D', 'E', 'F'];

  KINDS.views = function (task, area) {
    var letters = task.letters || VIEW_LETTERS;
    var OW = 210, OH = 180;
    var options = task.options.map(function (g, i) {
      return { w: OW, h: OH, draw: function (s) { drawViewGrid(s, g, OW, OH); }, label: letters[i],
        alt: t('Gambar @x: @w', 'Picture @x: @w', { x: letters[i], w: gridWords(g) }) };
    });
    var inner = KINDS.choice({ options: options, answer: task.answer }, area);
    var kind = Object.create(inner);
    kind.render = function () {
      inner.render();
      // The building beside its pictures, which stand two by two: both stay large on a low screen.
      var wrap = area.querySelector('.choices');
      var row = el('div', 'views-row');
      area.insertBefore(row, wrap);
      var box = el('div', 'views-building', row);
      row.appendChild(wrap);
      drawBuilding(box, task.heights);
      Array.prototype.forEach.call(area.querySelectorAll('.choice'), function (b, i) {
        b.setAttribute('aria-label', plainOf(options[i].alt));
        // The picture is named by its button.
        var pic = b.querySelector('svg');
        if (pic) pic.setAttribute('aria-hidden', 'true');
      });
    };
    return kind;
  };

  // ---------- order and sort: cards and objects moved by dragging or by keys ----------
  // order: task.items (numbers, fractions [a, b], mixed numbers [w, a, b] or { value, text }) shown in the
  // order given, to be put in task.order ('asc', the default, or 'desc'); the answer is the items' indices
  // in the order shown, and cards of equal value may stand either way round.
  // sort: task.items ({ label, group, and icon (a picture of icon()), draw(g) (drawn round 0,0 within
  // 80 units) or text }) to be put into the groups task.groups (2 to 4 names); the answer gives each
  // item's group (-1 while it is not sorted).

  function cardValue(item) {
    if (typeof item === 'number') return item;
    if (Array.isArray(item)) return item.length === 3 ? item[0] + item[1] / item[2] : item[0] / item[1];
    return item.value;
  }
  function cardText(item) {
    if (typeof item === 'number') return function (l) { return fmt(item, l); };
    if (Array.isArray(item)) {
      var f = '\\frac{' + item[item.length - 2] + '}{' + item[item.length - 1] + '}';
      return '$' + (item.length === 3 ? item[0] : '') + f + '$';
    }
    return item.text;
  }
  function sameValue(a, b) { return Math.abs(a - b) < 1e-9; }
  // "a, b dan c" / "a, b and c".
  function listed(words, l) {
    var and = l === 'en' ? ' and ' : ' dan ';
    return words.length > 1 ? words.slice(0, -1).join(', ') + and + words[words.length - 1] : words[0] || '';
  }
  // The right order of an order task: every card after those of smaller (or, descending, larger) value.
  function orderOf(task) {
    var desc = task.order === 'desc';
    return task.items.map(function (x, i) { return i; }).sort(function (a, b) {
      var d = cardValue(task.items[a]) - cardValue(task.items[b]);
      return (sameValue(d, 0) ? 0 : desc ? -d : d) || a - b;
    });
  }
  // The places (0-based) of an order v that hold a card of another value than the right order has there.
  function misplaced(task, v) {
    var right = orderOf(task), out = [];
    v.forEach(function (x, p) { if (!sameValue(cardValue(task.items[x]), cardValue(task.items[right[p]]))) out.push(p); });
    return out;
  }
  function orderEnds(task) {
    var small = t('terkecil', 'smallest'), large = t('terbesar', 'largest');
    return task.order === 'desc' ? [large, small] : [small, large];
  }

  KINDS.order = function (task, area) {
    var n = task.items.length, order = [], bad = [], revealed = false, cards = [], row = null;
    for (var i = 0; i < n; i++) order.push(i);
    function cardName(i) {
      var p = order.indexOf(i);
      var s = T(t('@c, tempat ke-@p dari @n', '@c, place @p of @n', { c: function (l) { return plainOf(cardText(task.items[i]), l); }, p: p + 1, n: n }));
      if (bad.indexOf(p) >= 0) s += T(t(', belum di tempatnya', ', not in its place yet'));
      return s;
    }
    function paint() {
      cards.forEach(function (c, i) {
        var p = order.indexOf(i);
        c.classList.toggle('wrong', bad.indexOf(p) >= 0);
        c.classList.toggle('right', revealed);
        c.setAttribute('aria-label', cardName(i));
      });
    }
    // Puts the cards in the order's places; a focused card that moves keeps the focus.
    function place() {
      var had = document.activeElement;
      order.forEach(function (i) { row.appendChild(cards[i]); cards[i].style.order = ''; });
      paint();
      if (had && cards.indexOf(had) >= 0 && document.activeElement !== had) had.focus({ preventScroll: true });
    }
    function moveTo(i, p) {
      p = Math.max(0, Math.min(n - 1, p));
      var from = order.indexOf(i);
      if (from === p) return false;
      order.splice(from, 1);
      order.splice(p, 0, i);
      bad = [];
      revealed = false;
      markDirty();
      return true;
    }
    function onKeyCard(ev, i) {
      var step = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 }[ev.key];
      var to = step ? order.indexOf(i) + step : ev.key === 'Home' ? 0 : ev.key === 'End' ? n - 1 : null;
      if (to === null) return;
      ev.preventDefault();
      if (!moveTo(i, to)) return;
      // Moved in the page, the card loses the focus; given back, it says its new place.
      place();
    }
    // A dragged card follows the pointer; the others make room for it (by their CSS order, so that no
    // card leaves the page while the pointer holds it) and the page's order is set when it is let go.
    function drag(c, i) {
      var grab = null, moved = false;
      c.addEventListener('pointerdown', function (ev) {
        if (ev.button !== undefined && ev.button > 0) return;
        var r = c.getBoundingClientRect();
        grab = { x: ev.clientX - r.left, y: ev.clientY - r.top, x0: ev.clientX, y0: ev.clientY };
        moved = false;
        if (c.setPointerCapture) c.setPointerCapture(ev.pointerId);
        ev.preventDefault();
        c.focus({ preventScroll: true });
      });
      c.addEventListener('pointermove', function (ev) {
        if (!grab) return;
        if (!moved && Math.abs(ev.clientX - grab.x0) + Math.abs(ev.clientY - grab.y0) < 4) return;
        moved = true;
        c.classList.add('dragged');
        // The place among the others: after every card whose middle lies before the pointer.
        var p = 0;
        cards.forEach(function (o) {
          if (o === c) return;
          var r = o.getBoundingClientRect();
          if (r.left + r.width / 2 < ev.clientX) p++;
        });
        if (moveTo(i, p)) order.forEach(function (k, at) { cards[k].style.order = String(at); });
        c.style.transform = '';
        var base = c.getBoundingClientRect();
        // Boxes may be measured before or after the body's zoom: k turns them into the card's own pixels.
        var k = base.width > 0 ? c.offsetWidth / base.width : 1;
        c.style.transform = 'translate(' + (ev.clientX - grab.x - base.left) * k + 'px,' + (ev.clientY - grab.y - base.top) * k + 'px)';
      });
      function end() {
        if (!grab) return;
        grab = null;
        c.classList.remove('dragged');
        c.style.transform = '';
        if (moved) place();
      }
      c.addEventListener('pointerup', end);
      c.addEventListener('pointercancel', end);
    }
    return {
      render: function () {
        area.innerHTML = '';
        var wrap = el('div', 'order-board', area);
        var ends = orderEnds(task);
        row = el('div', 'order-cards', wrap);
        row.setAttribute('role', 'group');
        row.setAttribute('aria-label', T(t('Kartu, dari yang @a sampai yang @b', 'Cards, from the @a to the @b', { a: ends[0], b: ends[1] })));
        var line = el('div', 'order-ends', wrap);
        el('span', '', line, '\u2190 ' + T(ends[0]));
        el('span', '', line, T(ends[1]) + ' \u2192');
        cards = task.items.map(function (item, i) {
          var c = el('div', 'order-card');
          c.tabIndex = 0;
          c.setAttribute('role', 'button');
          c.setAttribute('aria-roledescription', T(t('kartu', 'card')));
          c.setAttribute('data-item', String(i));
          rich(el('span', 'order-text', c), cardText(item));
          c.addEventListener('keydown', function (ev) { onKeyCard(ev, i); });
          drag(c, i);
          return c;
        });
        place();
      },
      focus: function () { if (cards.length) cards[order[0]].focus({ preventScroll: true }); },
      get: function () { return order.slice(); },
      set: function (v) { order = v.slice(); bad = []; revealed = false; if (row) place(); },
      judge: function (v) { return v.length === n && misplaced(task, v).length === 0; },
      mark: function (v, ok) { bad = ok ? [] : misplaced(task, v); paint(); },
      reveal: function () { order = orderOf(task); bad = []; revealed = true; if (row) place(); },
      whyWrong: function (v) {
        var k = misplaced(task, v).length;
        return k ? t('@k belum di tempatnya.', '@k not in the right place yet.', { k: count(k, 'kartu', 'card is', 'cards are') }) : null;
      },
      expected: function () { return orderOf(task); },
      wrong: function () {
        var w = orderOf(task);
        for (var p = 0; p + 1 < n; p++) {
          if (!sameValue(cardValue(task.items[w[p]]), cardValue(task.items[w[p + 1]]))) {
            var x = w[p]; w[p] = w[p + 1]; w[p + 1] = x;
            return w;
          }
        }
        return w;
      }
    };
  };

  KINDS.sort = function (task, area) {
    var n = task.items.length, k = task.groups.length;
    var where = task.items.map(function () { return -1; }), bad = [], revealed = false;
    // What the objects are called: task.noun [Indonesian, English one, English many], "benda" by default.
    var noun = task.noun || ['benda', 'object', 'objects'];
    function objects(m, verb) { return count(m, noun[0], noun[1] + (verb ? ' is' : ''), (noun[2] || noun[1] + 's') + (verb ? ' are' : '')); }
    // Each box holds its objects in two or three columns and as many rows as the largest group needs
    // (more are drawn closer together); the tray above holds them all, in one row where it can.
    var C = 112, titleH = 52, cols = k === 2 ? 3 : 2;
    var most = Math.max.apply(null, task.groups.map(function (x, g) { return task.items.filter(function (it) { return it.group === g; }).length; }));
    var rows = Math.max(1, Math.min(3, Math.ceil(most / cols)));
    var bw = cols * C + 16, binsW = k * bw + (k - 1) * 16, W = Math.max(binsW + 20, Math.min(n, 6) * C + 20);
    var trayCols = Math.min(n, Math.floor((W - 20) / C)), trayStep = (W - 20) / trayCols, trayRows = Math.ceil(n / trayCols);
    var trayH = trayRows * C + 16, top = trayH + 24, binH = titleH + rows * C + 8, H = top + binH + 10;
    var s, items = [], rings = [], bins = [];
    function binX(g) { return (W - binsW) / 2 + g * (bw + 16); }
    // Where item i stands: its own place in the tray, or the next place in its group's box (closer
    // together when the box holds more than it has room for).
    function spot(i) {
      var g = where[i];
      if (g < 0) {
        var c = i % trayCols, r = Math.floor(i / trayCols);
        return [10 + (c + 0.5) * trayStep, 8 + C / 2 + r * C];
      }
      var mates = where.map(function (x, j) { return x === g ? j : -1; }).filter(function (j) { return j >= 0; });
      var at = mates.indexOf(i), need = Math.ceil(mates.length / cols);
      var dy = need > rows ? (rows - 1) * C / (need - 1) : C;
      var step = (bw - 8) / cols;
      return [binX(g) + 4 + (at % cols + 0.5) * step, top + titleH + C / 2 + Math.floor(at / cols) * dy];
    }
    function itemName(i) {
      var g = where[i], name = T(task.items[i].alt || task.items[i].label);
      var state = g < 0 ? T(t('belum dikelompokkan', 'not sorted yet')) : T(t('di kelompok @g', 'in group @g', { g: task.groups[g] }));
      var s2 = name + ', ' + state;
      if (bad.indexOf(i) >= 0) s2 += T(t(', belum tepat', ', not right yet'));
      return s2;
    }
    function paint() {
      items.forEach(function (g, i) {
        var p = spot(i);
        g.setAttribute('transform', 'translate(' + p[0] + ',' + p[1] + ')');
        g.setAttribute('class', 'sort-item' + (bad.indexOf(i) >= 0 ? ' wrong' : '') + (revealed ? ' right' : ''));
        rings[i].setAttribute('aria-label', itemName(i));
      });
      bins.forEach(function (b, g) {
        var m = where.filter(function (x) { return x === g; }).length;
        b.setAttribute('aria-label', T(t('Kelompok @n: @g, @m', 'Group @n: @g, @m', { n: g + 1, g: task.groups[g], m: objects(m) })));
      });
    }
    function put(i, g) {
      g = Math.max(-1, Math.min(k - 1, g));
      if (where[i] === g) return false;
      where[i] = g;
      bad = bad.filter(function (b) { return b !== i; });
      revealed = false;
      paint();
      markDirty();
      return true;
    }
    function nextUnsorted(i) {
      for (var d = 1; d <= n; d++) {
        var j = (i + d) % n;
        if (where[j] < 0) return j;
      }
      return -1;
    }
    // Put into a group by its number: the focus goes on to the next object not sorted yet.
    function putAndGo(i, g) {
      put(i, g);
      var j = nextUnsorted(i);
      if (j >= 0) rings[j].focus({ preventScroll: true });
      else speak(controlSpeech(rings[i]), 'focus');
    }
    function focused() { return rings.indexOf(document.activeElement); }
    function onKeyItem(ev, i) {
      if (/^[1-9]$/.test(ev.key) && Number(ev.key) <= k) {
        ev.preventDefault();
        putAndGo(i, Number(ev.key) - 1);
      } else if (ev.key === 'ArrowRight' || ev.key === 'ArrowLeft' || ev.key === '0') {
        ev.preventDefault();
        var g = ev.key === '0' ? -1 : where[i] + (ev.key === 'ArrowRight' ? 1 : -1);
        if (put(i, g)) speak(controlSpeech(rings[i]), 'focus');
      }
    }
    function drawItem(g, item) {
      if (item.icon) icon(g, item.icon, 0, -6, 34);
      else if (item.draw) item.draw(svg('g', { transform: 'translate(0,-6)' }, g));
      else svgText(g, 0, 0, item.text, { 'font-size': 26, 'font-weight': 'bold' });
      if (item.caption) svgText(g, 0, C / 2 - 12, item.caption, { 'font-size': 20, 'font-weight': 'bold' });
    }
    return {
      render: function () {
        area.innerHTML = '';
        s = svgBox(area, W, H, 'sort-board');
        describe(s, function (l) {
          return T(t('Papan memilah: @n, @k: @g', 'Sorting board: @n, @k: @g', { n: objects(n), k: count(k, 'kelompok', 'group'),
            g: function (l2) { return listed(task.groups.map(function (x) { return T(x, l2); }), l2); } }), l);
        }, true);
        svg('rect', { x: 4, y: 2, width: W - 8, height: trayH, rx: 16, fill: '#f1f4f8', stroke: '#c5d2e0', 'stroke-width': 3, 'stroke-dasharray': '12 8' }, s);
        bins = task.groups.map(function (name, g) {
          var b = svg('g', { role: 'group', class: 'sort-bin' }, s);
          svg('rect', { x: binX(g), y: top, width: bw, height: binH, rx: 16, fill: '#fff', stroke: '#3b8fd9', 'stroke-width': 4 }, b);
          var head = svg('g', { 'aria-hidden': 'true' }, b);
          svg('circle', { cx: binX(g) + 30, cy: top + titleH / 2 + 2, r: 17, fill: '#3b8fd9' }, head);
          svgText(head, binX(g) + 30, top + titleH / 2 + 3, String(g + 1), { 'font-size': 24, fill: '#fff', 'font-weight': 'bold' });
          var size = Math.min(28, (bw - 70) / Math.max(1, T(name).length * 0.56));
          svgText(head, binX(g) + 30 + (bw - 30) / 2, top + titleH / 2 + 3, name, { 'font-size': size.toFixed(1), 'font-weight': 'bold' });
          return b;
        });
        items = []; rings = [];
        task.items.forEach(function (item, i) {
          var g = svg('g', { class: 'sort-item' }, s);
          var pic = svg('g', { 'aria-hidden': 'true' }, g);
          svg('rect', { x: -C / 2 + 6, y: -C / 2 + 6, width: C - 12, height: C - 12, rx: 14, class: 'sort-back' }, pic);
          drawItem(pic, item);
          var hit = svg('rect', { x: -C / 2 + 4, y: -C / 2 + 4, width: C - 8, height: C - 8, rx: 16, fill: 'transparent',
            tabindex: '0', role: 'button', 'data-item': String(i), class: 'sort-hit' }, g);
          var ring = null;
          hit.addEventListener('focus', function () {
            ring = svg('rect', { x: -C / 2 + 2, y: -C / 2 + 2, width: C - 4, height: C - 4, rx: 18, class: 'ring', fill: 'none', 'pointer-events': 'none' }, g);
          });
          hit.addEventListener('blur', function () { if (ring && ring.parentNode) ring.parentNode.removeChild(ring); ring = null; });
          hit.addEventListener('keydown', function (ev) { onKeyItem(ev, i); });
          items.push(g);
          rings.push(hit);
        });
        paint();
        // Dragged, an object follows the pointer above the others and goes into the box it is let go over
        // (the tray: not sorted); let go elsewhere, it goes back.
        var held = null;
        onDrag(s, function (p, phase) {
          if (phase === 'down') {
            held = null;
            var best = C / 2;
            items.forEach(function (g, i) {
              var at = spot(i), d = Math.max(Math.abs(p.x - at[0]), Math.abs(p.y - at[1]));
              if (d < best) { best = d; held = { i: i, dx: p.x - at[0], dy: p.y - at[1], next: g.nextSibling, focused: document.activeElement === rings[i] }; }
            });
            if (held) s.appendChild(items[held.i]);
          }
          if (!held) return;
          var g0 = items[held.i];
          if (phase === 'move') g0.setAttribute('transform', 'translate(' + (p.x - held.dx) + ',' + (p.y - held.dy) + ')');
          if (phase !== 'up') return;
          s.insertBefore(g0, held.next);
          var to = null;
          if (p.y >= top && p.y <= top + binH) {
            for (var b = 0; b < k; b++) if (p.x >= binX(b) && p.x <= binX(b) + bw) to = b;
          } else if (p.y >= 0 && p.y < top) {
            to = -1;
          }
          if (to === null || !put(held.i, to)) paint();
          rings[held.i].focus({ preventScroll: true });
          held = null;
        });
      },
      focus: function () {
        var j = where.indexOf(-1);
        if (rings.length) rings[j >= 0 ? j : 0].focus({ preventScroll: true });
      },
      // A group's number pressed while no object has the focus sorts the first one not sorted yet.
      pick: function (g) {
        if (!(g >= 0 && g < k)) return false;
        var i = focused();
        if (i < 0) i = where.indexOf(-1);
        if (i < 0) return false;
        putAndGo(i, g);
        return true;
      },
      get: function () { return where.slice(); },
      set: function (v) { where = v.slice(); bad = []; revealed = false; if (s) paint(); },
      judge: function (v) { return v.every(function (g, i) { return g === task.items[i].group; }); },
      isEmpty: function () { return where.indexOf(-1) >= 0; },
      mark: function (v, ok) {
        bad = [];
        if (!ok) v.forEach(function (g, i) { if (g !== task.items[i].group) bad.push(i); });
        paint();
      },
      reveal: function () { where = task.items.map(function (x) { return x.group; }); bad = []; revealed = true; if (s) paint(); },
      whyWrong: function (v) {
        var off = v.filter(function (g, i) { return g !== task.items[i].group; }).length;
        return off ? t('@k belum masuk kelompok yang tepat.', '@k not in the right group yet.', { k: objects(off, true) }) : null;
      },
      expected: function () { return task.items.map(function (x) { return x.group; }); },
      wrong: function () {
        var w = task.items.map(function (x) { return x.group; });
        w[0] = (w[0] + 1) % k;
        return w;
      }
    };
  };

  // What to do, in a few words (read aloud); the keys that do it go on a small line of their own,
  // which is never read (KIND_KEYS).
  var KIND_INSTRUCTIONS = {
    choice: t('Pilih jawaban yang benar.', 'Choose the right answer.'),
    number: t('Tulis jawabanmu, lalu tekan Periksa.', 'Write your answer, then press Check.'),
    fraction: t('Isi pembilang dan penyebut, lalu tekan Periksa.', 'Fill in both numbers, then press Check.'),
    numberline: t('Letakkan penanda merah, lalu tekan Periksa.', 'Place the red marker, then press Check.'),
    shade: t('Arsir bagian gambar, lalu tekan Periksa.', 'Shade parts of the picture, then press Check.'),
    grid: t('Pilih titik pada peta, lalu tekan Periksa.', 'Pick a point on the map, then press Check.'),
    clock: t('Atur jarum jam, lalu tekan Periksa.', 'Set the clock hands, then press Check.'),
    bars: t('Atur tinggi setiap batang, lalu tekan Periksa.', 'Set the height of each bar, then press Check.'),
    protractor: t('Letakkan busur derajat pada sudut, baca besarnya, tulis, lalu tekan Periksa.', 'Put the protractor on the angle, read its size, write it, then press Check.'),
    views: t('Pilih gambar tampak yang ditanyakan.', 'Choose the view the question asks for.')
  };
  var KIND_KEYS = {
    choice: t('Tombol 1\u20139 memilih jawaban.', 'Keys 1\u20139 pick an answer.'),
    number: t('Angka: ketik atau tombol di layar. Enter: Periksa.', 'Digits: type them or use the on-screen keys. Enter: Check.'),
    fraction: t('Tab atau /: ke penyebut. Enter: Periksa.', 'Tab or /: to the denominator. Enter: Check.'),
    numberline: t('Panah kiri/kanan: geser penanda. Enter: Periksa.', 'Left/right arrows: move the marker. Enter: Check.'),
    shade: t('Tab: bagian berikutnya. Spasi: arsir. Enter: Periksa.', 'Tab: next part. Space: shade. Enter: Check.'),
    grid: t('Panah: geser titik. Enter: Periksa.', 'Arrows: move the point. Enter: Check.'),
    clock: t('Panah kiri/kanan: menit. Panah atas/bawah: jam. Enter: Periksa.', 'Left/right arrows: minutes. Up/down arrows: hours. Enter: Check.'),
    bars: t('Tab: batang berikutnya. Panah atas/bawah: tinggi. Enter: Periksa.', 'Tab: next bar. Up/down arrows: height. Enter: Check.'),
    protractor: t('Panah: geser busur. [ ]: putar 1°, PgUp/PgDn: 10°. Tab: ke kotak jawaban. Enter: Periksa.',
      'Arrows: move the protractor. [ ]: turn 1°, PgUp/PgDn: 10°. Tab: to the answer box. Enter: Check.'),
    views: t('Tab dan Enter/Spasi, atau tombol 1\u20139, memilih gambar.', 'Tab and Enter/Space, or keys 1\u20139, pick a picture.')
  };

  // The order and sort kinds' instructions, keys and pictures.
  KIND_INSTRUCTIONS.order = t('Geser kartu sampai urut, lalu tekan Periksa.', 'Drag the cards into order, then press Check.');
  KIND_INSTRUCTIONS.sort = t('Geser setiap benda ke kelompoknya, lalu tekan Periksa.', 'Drag each object into its group, then press Check.');
  KIND_KEYS.order = t('Tab: kartu berikutnya. Panah kiri/kanan: geser kartu. Enter: Periksa.', 'Tab: next card. Left/right arrows: move the card. Enter: Check.');
  KIND_KEYS.sort = t('Tab: benda berikutnya. Tombol 1\u2013@k atau panah kiri/kanan: pilih kelompok. Enter: Periksa.',
    'Tab: next object. Keys 1\u2013@k or left/right arrows: choose its group. Enter: Check.', { k: function () { return state.q && state.q.input.groups ? String(state.q.input.groups.length) : '4'; } });
  // ---------- composing a shape from pieces ----------
  // The board is a grid of square cells; each cell is cut by its two diagonals into four quarters
  // (bit 1 top, 2 right, 4 bottom, 8 left), so that outlines and pieces may hold half cells (triangles).
  // A shape is a list of [dx, dy, quarters]; a placement is [piece, x, y, turn] (turns of 90 degrees
  // clockwise, the shape then moved so that its top-left cell is at x, y).

  var COMPOSE_SHAPES = {
    square: { cells: [[0, 0, 15]], name: t('keping persegi', 'square piece') },
    tri: { cells: [[0, 0, 12]], name: t('keping segitiga', 'triangle piece') },
    rect2: { cells: [[0, 0, 15], [1, 0, 15]], name: t('keping persegi panjang', 'rectangle piece') },
    rect3: { cells: [[0, 0, 15], [1, 0, 15], [2, 0, 15]], name: t('keping persegi panjang panjang', 'long rectangle piece') },
    square2: { cells: [[0, 0, 15], [1, 0, 15], [0, 1, 15], [1, 1, 15]], name: t('keping persegi besar', 'big square piece') },
    bigtri: { cells: [[0, 0, 12], [0, 1, 15], [1, 1, 12]], name: t('keping segitiga besar', 'big triangle piece') },
    L3: { cells: [[0, 0, 15], [0, 1, 15], [1, 1, 15]], name: t('keping bentuk L kecil', 'small L piece') },
    L4: { cells: [[0, 0, 15], [0, 1, 15], [0, 2, 15], [1, 2, 15]], name: t('keping bentuk L', 'L piece') },
    T4: { cells: [[0, 0, 15], [1, 0, 15], [2, 0, 15], [1, 1, 15]], name: t('keping bentuk T', 'T piece') }
  };
  var PIECE_COLOURS = ['#ef5350', '#42a5f5', '#66bb6a', '#ffca28', '#ab47bc', '#26a69a', '#ff7043', '#8d6e63', '#5c6bc0', '#ec407a'];

  function pieceShape(p) { return typeof p === 'string' ? COMPOSE_SHAPES[p] : p.shape ? COMPOSE_SHAPES[p.shape] : p; }
  function pieceColour(task, i) { var p = task.pieces[i]; return p && p.color || PIECE_COLOURS[i % PIECE_COLOURS.length]; }
  function turnQuarters(m) { return ((m << 1) | (m >> 3)) & 15; }
  // The cells of a shape turned `turn` times, moved so that the smallest x and y are 0.
  function turnedCells(cells, turn) {
    var out = cells.map(function (c) { return c.slice(); });
    for (var k = 0; k < ((turn % 4) + 4) % 4; k++) {
      out = out.map(function (c) { return [-c[1] - 1, c[0], turnQuarters(c[2])]; });
    }
    var mx = Math.min.apply(null, out.map(function (c) { return c[0]; })), my = Math.min.apply(null, out.map(function (c) { return c[1]; }));
    // In reading order, so that equal shapes compare equal.
    return out.map(function (c) { return [c[0] - mx, c[1] - my, c[2]]; }).sort(function (a, b) { return a[1] - b[1] || a[0] - b[0]; });
  }
  function shapeSize(cells) {
    return [1 + Math.max.apply(null, cells.map(function (c) { return c[0]; })), 1 + Math.max.apply(null, cells.map(function (c) { return c[1]; }))];
  }
  // The quarters a placement covers, as keys "x,y,q".
  function placedQuarters(task, pl) {
    var out = [];
    turnedCells(pieceShape(task.pieces[pl[0]]).cells, pl[3] || 0).forEach(function (c) {
      for (var q = 0; q < 4; q++) if (c[2] & (1 << q)) out.push((pl[1] + c[0]) + ',' + (pl[2] + c[1]) + ',' + q);
    });
    return out;
  }
  function onBoard(task, pl) {
    var size = shapeSize(turnedCells(pieceShape(task.pieces[pl[0]]).cells, pl[3] || 0));
    return pl[1] >= 0 && pl[2] >= 0 && pl[1] + size[0] <= task.cols && pl[2] + size[1] <= task.rows;
  }
  function outlineQuarters(task) {
    var set = {};
    task.outline.forEach(function (c) { for (var q = 0; q < 4; q++) if (c[2] & (1 << q)) set[c[0] + ',' + c[1] + ',' + q] = true; });
    return set;
  }
  // What is wrong with placements v: pieces overlapping another, pieces off the outline or the board,
  // and the outline's quarters left uncovered.
  function composeFaults(task, v) {
    var inside = outlineQuarters(task), owners = {}, over = {}, out = {}, gaps = [];
    (v || []).forEach(function (pl) {
      if (!onBoard(task, pl)) out[pl[0]] = true;
      placedQuarters(task, pl).forEach(function (k) {
        if (!inside[k]) out[pl[0]] = true;
        if (owners[k] !== undefined) { over[pl[0]] = true; over[owners[k]] = true; } else owners[k] = pl[0];
      });
    });
    Object.keys(inside).forEach(function (k) { if (owners[k] === undefined) gaps.push(k); });
    var keys = function (o) { return Object.keys(o).map(Number).sort(function (a, b) { return a - b; }); };
    return { overlap: keys(over), outside: keys(out), gaps: gaps };
  }
  function composeCovers(task, v) {
    if (!Array.isArray(v) || !v.length) return false;
    var seen = {};
    if (v.some(function (pl) { var dup = seen[pl[0]]; seen[pl[0]] = true; return dup || !task.pieces[pl[0]]; })) return false;
    var f = composeFaults(task, v);
    return !f.overlap.length && !f.outside.length && !f.gaps.length;
  }
  // Two arrangements are the same composition when the same shapes cover the same parts (whichever of
  // two equal pieces lies where).
  function sameComposition(task, a, b) {
    var key = function (v) {
      return v.map(function (pl) { return JSON.stringify(pieceShape(task.pieces[pl[0]]).cells) + ':' + placedQuarters(task, pl).sort().join(' '); }).sort().join('|');
    };
    return key(a) === key(b);
  }
  // Right: the outline covered exactly; where the task shows a composition to differ from (task.unlike),
  // another one.
  function composeRight(task, v) {
    return composeCovers(task, v) && !(task.unlike && sameComposition(task, v, task.unlike));
  }
  // Right arrangements of the task's pieces (at most limit), each as placements sorted by piece: pieces
  // of one shape are taken in order, so that two arrangements differ in where the shapes lie.
  function composeSolve(task, limit) {
    var inside = outlineQuarters(task), order = Object.keys(inside).sort(function (a, b) {
      var p = a.split(',').map(Number), q = b.split(',').map(Number);
      return p[1] - q[1] || p[0] - q[0] || p[2] - q[2];
    });
    var used = task.pieces.map(function () { return false; }), covered = {}, found = [], chosen = [];
    var turnsOf = task.pieces.map(function (p) {
      var seen = {}, out = [];
      for (var k = 0; k < 4; k++) {
        var key = JSON.stringify(turnedCells(pieceShape(p).cells, k));
        if (!seen[key]) { seen[key] = true; out.push(k); }
      }
      return out;
    });
    var shapeKey = task.pieces.map(function (p) { return JSON.stringify(pieceShape(p).cells); });
    function step() {
      if (found.length >= limit) return;
      var first = null;
      for (var i = 0; i < order.length; i++) if (!covered[order[i]]) { first = order[i]; break; }
      if (first === null) {
        found.push(chosen.slice().sort(function (a, b) { return a[0] - b[0]; }));
        return;
      }
      var fx = Number(first.split(',')[0]), fy = Number(first.split(',')[1]);
      var tried = {};
      task.pieces.forEach(function (p, i) {
        if (used[i] || tried[shapeKey[i]] || found.length >= limit) return;
        tried[shapeKey[i]] = true;
        turnsOf[i].forEach(function (k) {
          var size = shapeSize(turnedCells(pieceShape(p).cells, k));
          for (var x = fx - size[0] + 1; x <= fx; x++) {
            for (var y = fy - size[1] + 1; y <= fy; y++) {
              var pl = [i, x, y, k];
              if (!onBoard(task, pl)) continue;
              var qs = placedQuarters(task, pl);
              if (qs.indexOf(first) < 0 || qs.some(function (q) { return !inside[q] || covered[q]; })) continue;
              qs.forEach(function (q) { covered[q] = true; });
              used[i] = true;
              chosen.push(pl);
              step();
              chosen.pop();
              used[i] = false;
              qs.forEach(function (q) { delete covered[q]; });
              if (found.length >= limit) return;
            }
          }
        });
      });
    }
    step();
    return found;
  }

  // A random outline of about opts.cells cells on a board of opts.cols x opts.rows, with the corners
  // that stand out cut in half with chance opts.halves, covered by pieces of the shapes opts.shapes
  // (a shape named twice comes twice as often); squares and triangles fill what they leave. Gives the
  // task's cols, rows, outline, pieces (in a random order) and answer.
  function composeMake(R, opts) {
    var cols = opts.cols, rows = opts.rows, cells = {}, list = [];
    var sx = R.int(0, cols - 1), sy = R.int(0, rows - 1);
    cells[sx + ',' + sy] = true;
    list.push([sx, sy]);
    var around = [[0, -1], [1, 0], [0, 1], [-1, 0]];
    for (var tries = 0; list.length < opts.cells && tries < 500; tries++) {
      var b = R.pick(list), d = R.pick(around), nx = b[0] + d[0], ny = b[1] + d[1];
      if (nx < 0 || ny < 0 || nx >= cols || ny >= rows || cells[nx + ',' + ny]) continue;
      // Compact shapes: a cell with one neighbour only is taken less often.
      var next = around.filter(function (e) { return cells[(nx + e[0]) + ',' + (ny + e[1])]; }).length;
      if (next < 2 && R.chance(0.5)) continue;
      cells[nx + ',' + ny] = true;
      list.push([nx, ny]);
    }
    var outline = list.map(function (c) {
      var open = around.map(function (e) { return !cells[(c[0] + e[0]) + ',' + (c[1] + e[1])]; });
      var q = R.int(0, 3);
      // Two open sides meeting at a corner: that corner's half may be cut away.
      if (list.length > 1 && open[q] && open[(q + 1) % 4] && R.chance(opts.halves || 0)) return [c[0], c[1], (1 << ((q + 2) % 4)) | (1 << ((q + 3) % 4))];
      return [c[0], c[1], 15];
    });
    var task = { cols: cols, rows: rows, outline: outline, pieces: [] };
    var inside = outlineQuarters(task), covered = {}, placed = [];
    var order = Object.keys(inside).sort(function (a, b) {
      var p = a.split(',').map(Number), q = b.split(',').map(Number);
      return p[1] - q[1] || p[0] - q[0] || p[2] - q[2];
    });
    var fitsFree = function (shape, pl) {
      var probe = { pieces: [shape], cols: cols, rows: rows };
      if (!onBoard(probe, [0, pl[1], pl[2], pl[3]])) return null;
      var qs = placedQuarters(probe, [0, pl[1], pl[2], pl[3]]);
      return qs.every(function (k) { return inside[k] && !covered[k]; }) ? qs : null;
    };
    order.forEach(function (first) {
      if (covered[first]) return;
      var fx = Number(first.split(',')[0]), fy = Number(first.split(',')[1]);
      var shapes = R.shuffle(opts.shapes).concat(['square', 'tri']);
      for (var i = 0; i < shapes.length; i++) {
        var fits = [], size;
        for (var k = 0; k < 4; k++) {
          size = shapeSize(turnedCells(COMPOSE_SHAPES[shapes[i]].cells, k));
          for (var x = fx - size[0] + 1; x <= fx; x++) {
            for (var y = fy - size[1] + 1; y <= fy; y++) {
              var qs = fitsFree(shapes[i], [0, x, y, k]);
              if (qs && qs.indexOf(first) >= 0) fits.push({ pl: [x, y, k], qs: qs });
            }
          }
        }
        if (!fits.length) continue;
        var f = R.pick(fits);
        f.qs.forEach(function (q) { covered[q] = true; });
        placed.push([shapes[i], f.pl[0], f.pl[1], f.pl[2]]);
        return;
      }
    });
    var mixed = R.shuffle(placed);
    task.pieces = mixed.map(function (m) { return m[0]; });
    task.answer = mixed.map(function (m, i) { return [i, m[1], m[2], m[3]]; });
    task.outline.sort(function (a, b) { return a[1] - b[1] || a[0] - b[0]; });
    return task;
  }
  // The outline's area in cells (a half cell is 0.5).
  function composeArea(task) { return Object.keys(outlineQuarters(task)).length / 4; }

  // The corners of quarter q of cell (x, y) and the cell's centre, in cells.
  function quarterCorners(x, y, q) {
    var c = [[x, y], [x + 1, y], [x + 1, y + 1], [x, y + 1]];
    return [c[q], c[(q + 1) % 4], [x + 0.5, y + 0.5]];
  }
  // The edges around a set of quarters ("x,y,q" keys) that no other quarter of the set shares.
  function quarterEdges(set) {
    var edges = [];
    var step = [[0, -1], [1, 0], [0, 1], [-1, 0]];
    Object.keys(set).forEach(function (k) {
      var p = k.split(',').map(Number), x = p[0], y = p[1], q = p[2], c = quarterCorners(x, y, q);
      if (!set[(x + step[q][0]) + ',' + (y + step[q][1]) + ',' + ((q + 2) % 4)]) edges.push([c[0], c[1]]);
      if (!set[x + ',' + y + ',' + ((q + 3) % 4)]) edges.push([c[2], c[0]]);
      if (!set[x + ',' + y + ',' + ((q + 1) % 4)]) edges.push([c[1], c[2]]);
    });
    return edges;
  }
  function quarterPath(keys, U, ox, oy) {
    return keys.map(function (k) {
      var p = k.split(',').map(Number), c = quarterCorners(p[0], p[1], p[2]);
      return 'M' + c.map(function (pt) { return (ox + pt[0] * U) + ' ' + (oy + pt[1] * U); }).join(' L') + 'Z';
    }).join(' ');
  }
  function edgePath(edges, U, ox, oy) {
    return edges.map(function (e) { return 'M' + (ox + e[0][0] * U) + ' ' + (oy + e[0][1] * U) + ' L' + (ox + e[1][0] * U) + ' ' + (oy + e[1][1] * U); }).join(' ');
  }
  // A shape drawn at (ox, oy): its quarters filled, its outer edges drawn.
  function drawShape(parent, cells, U, ox, oy, fill, attrs) {
    var set = {};
    cells.forEach(function (c) { for (var q = 0; q < 4; q++) if (c[2] & (1 << q)) set[c[0] + ',' + c[1] + ',' + q] = true; });
    var g = svg('g', attrs || {}, parent);
    svg('path', { d: quarterPath(Object.keys(set), U, ox, oy), fill: fill, stroke: fill, 'stroke-width': 1, 'stroke-linejoin': 'round' }, g);
    svg('path', { d: edgePath(quarterEdges(set), U, ox, oy), fill: 'none', stroke: '#263238', 'stroke-width': 4, 'stroke-linecap': 'round', class: 'piece-edge' }, g);
    return g;
  }

  // The outline as the eye sees it, row by row: whole cells and half cells.
  function composeName(task) {
    return function (l) {
      var rows = {};
      task.outline.forEach(function (c) {
        var r = rows[c[1]] || (rows[c[1]] = { whole: 0, half: 0 });
        if (c[2] === 15) r.whole++; else r.half++;
      });
      var lines = Object.keys(rows).map(Number).sort(function (a, b) { return a - b; }).map(function (y, i) {
        var r = rows[y], parts = [];
        if (r.whole) parts.push(T(count(r.whole, 'petak penuh', 'whole square'), l));
        if (r.half) parts.push(T(count(r.half, 'setengah petak', 'half square'), l));
        return T(t('baris @r: @p', 'row @r: @p', { r: i + 1, p: parts.join(l === 'en' ? ' and ' : ' dan ') }), l);
      });
      return T(t('Garis bangun pada papan berpetak', 'The outline of a shape on a squared board'), l) + '; ' + lines.join('; ');
    };
  }
  // A board with the outline only, for a question that shows the shape without pieces to move.
  function composeBoard(parent, task, opts) {
    var U = (opts && opts.unit) || 80, P = 14;
    var s = svgBox(parent, task.cols * U + 2 * P, task.rows * U + 2 * P, 'compose-board');
    describe(s, opts && opts.name || composeName(task));
    drawComposeGround(s, task, U, P);
    ((opts && opts.placements) || []).forEach(function (pl) {
      drawShape(s, turnedCells(pieceShape(task.pieces[pl[0]]).cells, pl[3] || 0), U, P + pl[1] * U, P + pl[2] * U, pieceColour(task, pl[0]));
    });
    return s;
  }
  function drawComposeGround(s, task, U, P) {
    svg('rect', { x: 0, y: 0, width: task.cols * U + 2 * P, height: task.rows * U + 2 * P, fill: '#f7f9fc', rx: 10 }, s);
    for (var i = 0; i <= task.cols; i++) svg('line', { x1: P + i * U, y1: P, x2: P + i * U, y2: P + task.rows * U, stroke: '#c8d3df', 'stroke-width': 2 }, s);
    for (var j = 0; j <= task.rows; j++) svg('line', { x1: P, y1: P + j * U, x2: P + task.cols * U, y2: P + j * U, stroke: '#c8d3df', 'stroke-width': 2 }, s);
    var inside = outlineQuarters(task);
    svg('path', { d: quarterPath(Object.keys(inside), U, P, P), fill: '#fff3d6', stroke: '#fff3d6', 'stroke-width': 1 }, s);
    svg('path', { d: edgePath(quarterEdges(inside), U, P, P), fill: 'none', stroke: '#1d2733', 'stroke-width': 6, 'stroke-linecap': 'round', 'stroke-dasharray': '16 8' }, s);
  }

  function placeWords(p, l) {
    if (p.state === 'tray') return T(t('di baki', 'in the tray'), l);
    var where = T(t('kolom @x, baris @y', 'column @x, row @y', { x: p.x + 1, y: p.y + 1 }), l);
    var turned = p.turn ? ', ' + T(t('diputar @d derajat', 'turned @d degrees', { d: p.turn * 90 }), l) : '';
    return (p.state === 'held' ? T(t('diangkat, di @w', 'picked up, at @w', { w: where }), l) : T(t('di papan, @w', 'on the board, @w', { w: where }), l)) + turned;
  }

  KINDS.compose = function (task, area) {
    var U = 80, P = 14, IU = 44;
    var at = task.pieces.map(function () { return { state: 'tray', x: 0, y: 0, turn: 0 }; });
    var faults = null, board = null, layer = null, buttons = [], note = null, focused = null;
    var drag = null, lastTap = { piece: -1, at: 0 }, chosen = null;
    function cellsOf(i) { return turnedCells(pieceShape(task.pieces[i]).cells, at[i].turn); }
    function plOf(i) { return [i, at[i].x, at[i].y, at[i].turn]; }
    function placedList() {
      var out = [];
      at.forEach(function (p, i) { if (p.state === 'placed') out.push(plOf(i)); });
      return out;
    }
    // Keeps a held piece on the board whatever its turn.
    function clamp(i) {
      var size = shapeSize(cellsOf(i));
      at[i].x = Math.max(0, Math.min(task.cols - size[0], at[i].x));
      at[i].y = Math.max(0, Math.min(task.rows - size[1], at[i].y));
    }
    function overlapping(i) {
      var mine = placedQuarters(task, plOf(i)), taken = {};
      at.forEach(function (p, j) { if (j !== i && p.state === 'placed') placedQuarters(task, plOf(j)).forEach(function (k) { taken[k] = true; }); });
      return mine.some(function (k) { return taken[k]; });
    }
    // Where a piece picked up from the tray first lands: the first free part of the outline it fits.
    function startPlace(i) {
      var inside = outlineQuarters(task);
      at.forEach(function (p, j) { if (j !== i && p.state === 'placed') placedQuarters(task, plOf(j)).forEach(function (k) { delete inside[k]; }); });
      for (var y = 0; y < task.rows; y++) {
        for (var x = 0; x < task.cols; x++) {
          var pl = [i, x, y, at[i].turn];
          if (onBoard(task, pl) && placedQuarters(task, pl).every(function (k) { return inside[k]; })) { at[i].x = x; at[i].y = y; return true; }
        }
      }
      at[i].x = 0; at[i].y = 0;
      return false;
    }
    function say(text) {
      if (note) note.textContent = text ? T(text) : '';
      if (text) speak(plainOf(text), 'feedback');
    }
    function changed() {
      faults = null;
      say(null);
      paint();
      markDirty();
    }
    function pickUp(i) {
      if (at[i].state === 'tray') startPlace(i);
      at[i].state = 'held';
      changed();
    }
    // Puts a held piece down where it is; refused where it would lie on another piece or off the board.
    function putDown(i) {
      if (!onBoard(task, plOf(i))) { say(t('Keping harus tetap di dalam papan.', 'The piece must stay on the board.')); return false; }
      if (overlapping(i)) { say(t('Di situ sudah ada keping lain. Geser dulu kepingnya.', 'Another piece is already there. Move the piece first.')); return false; }
      at[i].state = 'placed';
      changed();
      return true;
    }
    function toTray(i) {
      at[i] = { state: 'tray', x: 0, y: 0, turn: at[i].turn };
      changed();
    }
    function turn(i) {
      if (at[i].state === 'tray') { at[i].turn = (at[i].turn + 1) % 4; changed(); return; }
      var old = { x: at[i].x, y: at[i].y, turn: at[i].turn };
      at[i].turn = (at[i].turn + 1) % 4;
      if (at[i].state === 'held') { clamp(i); changed(); return; }
      // A piece lying on the board turns where it lies, if it still fits there.
      if (!onBoard(task, plOf(i)) || overlapping(i)) {
        at[i].x = old.x; at[i].y = old.y; at[i].turn = old.turn;
        say(t('Keping ini tidak bisa diputar di situ: tidak ada tempat.', 'This piece cannot turn there: there is no room.'));
        return;
      }
      changed();
    }
    function move(i, dx, dy) {
      at[i].x += dx; at[i].y += dy;
      clamp(i);
      changed();
    }
    function keyOn(i, ev) {
      var k = ev.key, p = at[i];
      if (k === 'Enter' || k === ' ' || k === 'Spacebar') {
        ev.preventDefault();
        if (p.state === 'held') putDown(i); else pickUp(i);
        return true;
      }
      if (k === 'r' || k === 'R') { ev.preventDefault(); turn(i); return true; }
      if (k === 'Delete' || k === 'Backspace') { ev.preventDefault(); if (p.state !== 'tray') toTray(i); return true; }
      var d = ARROWS[k];
      if (d && p.state === 'held') { ev.preventDefault(); move(i, d[0], -d[1]); return true; }
      return false;
    }
    // The piece keys and tool buttons act on: the one picked up, else the one last touched or focused.
    function heldPiece() {
      for (var i = 0; i < at.length; i++) if (at[i].state === 'held') return i;
      return focused !== null ? focused : chosen;
    }
    function paint() {
      if (!layer) return;
      layer.innerHTML = '';
      var f = faults;
      if (f && f.gaps.length) {
        svg('path', { d: quarterPath(f.gaps, U, P, P), fill: '#e5533d', opacity: 0.45, class: 'gap' }, layer);
      }
      at.forEach(function (p, i) {
        if (p.state === 'tray') return;
        var wrong = f && (f.overlap.indexOf(i) >= 0 || f.outside.indexOf(i) >= 0);
        var g = drawShape(layer, cellsOf(i), U, P + p.x * U, P + p.y * U, pieceColour(task, i),
          { class: 'piece-on' + (p.state === 'held' ? ' held' : '') + (wrong ? ' wrong' : ''), 'data-piece': String(i) });
        if (p.state === 'held') g.setAttribute('opacity', '0.75');
        if (focused === i || p.state === 'held') {
          var set = {};
          placedQuarters(task, plOf(i)).forEach(function (k) { set[k] = true; });
          svg('path', { d: edgePath(quarterEdges(set), U, P, P), class: 'ring', fill: 'none', 'stroke-linecap': 'round', 'pointer-events': 'none' }, layer);
        }
        g.addEventListener('pointerdown', function (ev) { startDrag(i, ev, true); });
      });
      buttons.forEach(function (b, i) {
        var p = at[i];
        b.className = 'piece ' + p.state + (f && (f.overlap.indexOf(i) >= 0 || f.outside.indexOf(i) >= 0) ? ' wrong' : '');
        b.setAttribute('aria-label', T(pieceShape(task.pieces[i]).name) + ', ' + placeWords(p));
        b.setAttribute('aria-pressed', p.state === 'held' ? 'true' : 'false');
        b.setAttribute('data-state', p.state);
        b.setAttribute('data-x', String(p.x));
        b.setAttribute('data-y', String(p.y));
        b.setAttribute('data-turn', String(p.turn));
        var pic = b.querySelector('g.icon');
        if (pic) pic.setAttribute('transform', pictureTurn(i));
      });
    }
    // The tray's picture of a piece shows it turned as it will go on the board.
    function pictureTurn(i) {
      var cells = pieceShape(task.pieces[i]).cells, size = shapeSize(cells), side = Math.max(size[0], size[1]) * IU + 12;
      return 'rotate(' + at[i].turn * 90 + ' ' + side / 2 + ' ' + side / 2 + ')';
    }
    function choose(i) { focused = i; chosen = i; }
    // A drag starts on a piece in the tray or on the board; a short press without moving is a tap.
    function startDrag(i, ev, onBoardPiece) {
      if (ev.button !== undefined && ev.button !== 0) return;
      ev.preventDefault();
      choose(i);
      quietly(function () { buttons[i].focus({ preventScroll: true }); });
      var now = Date.now();
      // Two taps on a piece on the board turn it.
      if (onBoardPiece && lastTap.piece === i && now - lastTap.at < 450) {
        lastTap = { piece: -1, at: 0 };
        turn(i);
        return;
      }
      lastTap = { piece: onBoardPiece ? i : -1, at: now };
      var p = svgPoint(board, ev);
      drag = { i: i, x0: ev.clientX, y0: ev.clientY, moved: false, onBoard: onBoardPiece,
        from: { state: at[i].state, x: at[i].x, y: at[i].y, turn: at[i].turn },
        grab: onBoardPiece ? [Math.floor((p.x - P) / U) - at[i].x, Math.floor((p.y - P) / U) - at[i].y] : null };
      document.addEventListener('pointermove', dragMove);
      document.addEventListener('pointerup', dragEnd);
      document.addEventListener('pointercancel', dragEnd);
    }
    function overBoard(p) { return p.x >= 0 && p.y >= 0 && p.x <= task.cols * U + 2 * P && p.y <= task.rows * U + 2 * P; }
    function dragMove(ev) {
      if (!drag) return;
      if (!drag.moved && Math.abs(ev.clientX - drag.x0) + Math.abs(ev.clientY - drag.y0) < 8) return;
      drag.moved = true;
      lastTap = { piece: -1, at: 0 };
      var i = drag.i, p = svgPoint(board, ev), size = shapeSize(cellsOf(i));
      if (!overBoard(p)) { if (at[i].state === 'held') { at[i].state = 'tray'; paint(); } return; }
      var g = drag.grab || [Math.floor(size[0] / 2), Math.floor(size[1] / 2)];
      at[i].state = 'held';
      at[i].x = Math.floor((p.x - P) / U) - g[0];
      at[i].y = Math.floor((p.y - P) / U) - g[1];
      clamp(i);
      paint();
    }
    function dragEnd(ev) {
      document.removeEventListener('pointermove', dragMove);
      document.removeEventListener('pointerup', dragEnd);
      document.removeEventListener('pointercancel', dragEnd);
      var d = drag;
      drag = null;
      if (!d) return;
      var i = d.i;
      if (!d.moved) {
        // A tap on a piece in the tray puts it on the first free part of the outline that it fits; a
        // tap on the tray's place of a piece on the board takes it back.
        if (ev.type === 'pointerup' && !d.onBoard) tapInTray(i);
        return;
      }
      if (ev.type !== 'pointerup' || !overBoard(svgPoint(board, ev))) { toTray(i); return; }
      at[i].state = 'held';
      if (!putDown(i)) {
        var msg = note ? note.textContent : '';
        at[i] = d.from;
        paint();
        if (note) note.textContent = msg;
      }
    }
    function tapInTray(i) {
      if (at[i].state !== 'tray') { toTray(i); return; }
      if (!startPlace(i)) {
        say(t('Keping ini tidak muat di bagian yang masih kosong. Putar atau seret kepingnya.', 'This piece does not fit the part still empty. Turn or drag the piece.'));
        return;
      }
      at[i].state = 'placed';
      changed();
    }
    return {
      render: function () {
        area.innerHTML = '';
        buttons = [];
        var wrap = el('div', 'compose', area);
        board = svgBox(wrap, task.cols * U + 2 * P, task.rows * U + 2 * P, 'compose-board');
        describe(board, composeName(task), true);
        drawComposeGround(board, task, U, P);
        layer = svg('g', {}, board);
        var tray = el('div', 'compose-tray', wrap);
        tray.setAttribute('role', 'group');
        tray.setAttribute('aria-label', T(t('Baki kepingan', 'Tray of pieces')));
        task.pieces.forEach(function (pc, i) {
          var b = el('button', 'piece', tray);
          b.type = 'button';
          b.setAttribute('data-piece', String(i));
          var cells = pieceShape(pc).cells, size = shapeSize(cells), side = Math.max(size[0], size[1]) * IU + 12;
          var s = svgBox(b, side, side, 'piece-pic');
          s.setAttribute('aria-hidden', 'true');
          var g = svg('g', { class: 'icon' }, s);
          drawShape(g, cells, IU, (side - size[0] * IU) / 2, (side - size[1] * IU) / 2, pieceColour(task, i));
          b.addEventListener('keydown', function (ev) { if (!ev.ctrlKey && !ev.altKey && !ev.metaKey) keyOn(i, ev); });
          b.addEventListener('pointerdown', function (ev) { startDrag(i, ev, false); });
          // The pointer's own clicks are taps and drags (above); a click without one is the press of
          // assistive technology, which picks the piece up or puts it down as Enter does.
          b.addEventListener('click', function (ev) {
            if (ev.detail > 0) return;
            if (at[i].state === 'held') putDown(i); else pickUp(i);
          });
          b.addEventListener('focus', function () { choose(i); paint(); });
          b.addEventListener('blur', function () { if (focused === i) { focused = null; paint(); } });
          buttons.push(b);
        });
        var tools = el('div', 'compose-tools', wrap);
        var turnBtn = el('button', 'small-btn', tools, '\u21bb ' + T(t('Putar', 'Turn')));
        turnBtn.type = 'button';
        turnBtn.setAttribute('aria-label', T(t('Putar keping', 'Turn the piece')));
        var backBtn = el('button', 'small-btn', tools, '\u21a9 ' + T(t('Ke baki', 'To the tray')));
        backBtn.type = 'button';
        backBtn.setAttribute('aria-label', T(t('Kembalikan keping ke baki', 'Put the piece back in the tray')));
        // The tool buttons act on the piece last touched or focused.
        turnBtn.addEventListener('click', function () {
          var i = heldPiece();
          if (i === null || i === undefined) { say(t('Pilih dulu sebuah keping.', 'Choose a piece first.')); return; }
          turn(i);
        });
        backBtn.addEventListener('click', function () {
          var i = heldPiece();
          if (i === null || i === undefined) { say(t('Pilih dulu sebuah keping.', 'Choose a piece first.')); return; }
          if (at[i].state !== 'tray') toTray(i);
        });
        note = el('div', 'compose-note', wrap);
        note.setAttribute('role', 'status');
        paint();
      },
      focus: function () {
        var i = 0;
        while (i < at.length - 1 && at[i].state !== 'tray') i++;
        if (buttons[i]) buttons[i].focus({ preventScroll: true });
      },
      // Arrow keys and R while nothing in particular has the focus move or turn the piece picked up.
      key: function (ev) {
        for (var i = 0; i < at.length; i++) if (at[i].state === 'held') return keyOn(i, ev);
        return false;
      },
      get: function () { return placedList(); },
      set: function (v) {
        at = task.pieces.map(function () { return { state: 'tray', x: 0, y: 0, turn: 0 }; });
        (v || []).forEach(function (pl) { if (at[pl[0]]) at[pl[0]] = { state: 'placed', x: pl[1], y: pl[2], turn: pl[3] || 0 }; });
        faults = null;
        paint();
      },
      judge: function (v) { return composeRight(task, v); },
      mark: function (v, ok) { faults = ok ? null : composeFaults(task, v); paint(); },
      whyWrong: function (v) {
        var f = composeFaults(task, v), out = [];
        if (f.overlap.length) out.push(t('Ada keping yang saling menumpuk.', 'Some pieces lie on top of each other.'));
        if (f.outside.length) out.push(t('Ada keping yang keluar dari garis bangun.', 'A piece goes over the outline.'));
        if (f.gaps.length) out.push(t('Masih ada bagian bangun yang belum tertutup (merah).', 'Part of the shape is not covered yet (red).'));
        if (!out.length && task.unlike && composeCovers(task, v)) {
          out.push(t('Bangunnya tertutup, tetapi susunannya sama dengan contoh. Coba cara lain.', 'The shape is covered, but in the same way as the example. Try another way.'));
        }
        return out.length ? out : null;
      },
      reveal: function () { this.set(task.answer); },
      expected: function () { return task.answer.map(function (pl) { return pl.slice(); }).sort(function (a, b) { return a[0] - b[0]; }); },
      wrong: function () { return this.expected().slice(0, -1); },
      isEmpty: function () { return placedList().length === 0; }
    };
  };

  // ---------- tally tables ----------
  // A row per category; strokes are added and taken away one at a time and drawn as tally marks (four
  // strokes and a fifth across them). task.picture = { unit: 1 or 2 } adds a pictogram column drawn
  // from the same counts (half a picture for an odd count when one picture stands for two);
  // task.marks === false leaves the marks out, so that the pupil makes the pictogram alone.

  function tallyMarks(s, x, y, n, h) {
    h = h || 56;
    for (var i = 0; i < n; i++) {
      var grp = Math.floor(i / 5), k = i % 5, gx = x + grp * 92;
      if (k < 4) svg('line', { x1: gx + k * 16, y1: y - h / 2, x2: gx + k * 16, y2: y + h / 2, stroke: '#263238', 'stroke-width': 6, 'stroke-linecap': 'round' }, s);
      else svg('line', { x1: gx - 12, y1: y + h / 2 - 8, x2: gx + 60, y2: y - h / 2 + 8, stroke: '#c62828', 'stroke-width': 6, 'stroke-linecap': 'round' }, s);
    }
  }
  // The words for a row's count: "7 turus" / "7 tally marks", or its pictures.
  function tallyWords(task, v, l) {
    if (task.marks === false && task.picture) return T(count(v / (task.picture.unit || 1), 'gambar', 'picture'), l);
    return T(count(v, 'turus', 'tally mark'), l);
  }

  KINDS.tally = function (task, area) {
    var n = task.labels.length, max = task.max || 20;
    var vals = task.labels.map(function () { return 0; }), bad = [];
    var unit = task.picture ? task.picture.unit || 1 : 1;
    // Pictures stand closer where there are many, so that the table keeps text large enough to read.
    var RH = 84, LW = task.icons ? 240 : 190, MW = task.marks === false ? 0 : Math.ceil(max / 5) * 92 + 24;
    var PG = task.marks !== false ? 40 : Math.ceil(max / unit) > 8 ? 46 : 58;
    var PW = task.picture ? Math.ceil(max / unit) * PG + 24 : 0, BW = 150, HEAD = 52;
    var W = LW + MW + PW + BW, H = HEAD + n * RH + 10;
    var s, rows = [], cells = [];
    function paint() {
      cells.forEach(function (g, i) {
        g.innerHTML = '';
        var y = HEAD + i * RH + RH / 2;
        if (task.marks !== false) tallyMarks(g, LW + 26, y, vals[i], 52);
        if (task.picture) {
          var full = Math.floor(vals[i] / unit), part = vals[i] % unit, x0 = LW + MW + 12 + PG / 2;
          for (var k = 0; k < full + (part ? 1 : 0); k++) {
            var pic = icon(g, task.icons ? task.icons[i] : 'star', x0 + k * PG, y, PG / 2 - 4);
            if (k === full) {
              var id = 'tallyclip' + i + '_' + Math.floor(Math.random() * 1e9);
              var cp = svg('clipPath', { id: id }, g);
              svg('rect', { x: x0 + k * PG - PG / 2, y: y - 36, width: PG / 2, height: 72 }, cp);
              pic.setAttribute('clip-path', 'url(#' + id + ')');
            }
          }
        }
        var wrong = bad.indexOf(i) >= 0;
        rows[i].setAttribute('aria-valuenow', String(vals[i]));
        rows[i].setAttribute('aria-valuetext', tallyWords(task, vals[i]));
        rows[i].setAttribute('class', 'tally-row' + (wrong ? ' wrong' : ''));
      });
    }
    function setRow(i, v) {
      var nv = Math.max(0, Math.min(max, v));
      if (nv === vals[i]) return;
      vals[i] = nv;
      // A changed row is no longer the one the last check found wrong.
      bad = bad.filter(function (b) { return b !== i; });
      paint();
      markDirty();
    }
    function wrongRows(v) {
      var out = [];
      task.answer.forEach(function (a, i) { if (v[i] !== a) out.push(i); });
      return out;
    }
    function tallyButton(x, y, sign, i, by) {
      var g = svg('g', { class: 'tally-btn', role: 'button', tabindex: '-1',
        'aria-label': T(by > 0 ? t('Tambah satu untuk @l', 'Add one for @l', { l: task.labels[i] }) : t('Kurangi satu untuk @l', 'Take one away for @l', { l: task.labels[i] })) }, s);
      svg('circle', { cx: x, cy: y, r: 29, fill: by > 0 ? '#e3f6ea' : '#fdecea', stroke: by > 0 ? '#1e8a4c' : '#c0392b', 'stroke-width': 4 }, g);
      svgText(g, x, y + 2, sign, { 'font-size': 44, 'font-weight': 'bold', fill: by > 0 ? '#1e8a4c' : '#c0392b' });
      g.addEventListener('pointerdown', function (ev) { ev.preventDefault(); ev.stopPropagation(); setRow(i, vals[i] + by); });
      g.addEventListener('click', function (ev) { if (ev.detail === 0) setRow(i, vals[i] + by); });
    }
    return {
      render: function () {
        area.innerHTML = '';
        s = svgBox(area, W, H, 'tally-table');
        describe(s, task.marks === false ? t('Piktogram untuk diisi', 'A pictogram to fill in') : t('Tabel turus untuk diisi', 'A tally chart to fill in'), true);
        svg('rect', { x: 0, y: 0, width: W, height: H, fill: '#fff', rx: 10 }, s);
        svg('rect', { x: 0, y: 0, width: W - BW, height: HEAD, fill: '#e3f0ff' }, s);
        svgText(s, LW / 2, HEAD / 2, task.head || t('Nama', 'Name'), { 'font-size': 30, 'font-weight': 'bold' });
        if (MW) svgText(s, LW + MW / 2, HEAD / 2, t('Turus', 'Tally'), { 'font-size': 30, 'font-weight': 'bold' });
        if (PW) {
          svgText(s, LW + MW + PW / 2, HEAD / 2, unit > 1 ? t('Gambar (1 gambar = @u)', 'Pictures (1 picture = @u)', { u: unit }) : t('Gambar', 'Pictures'),
            { 'font-size': 30, 'font-weight': 'bold' });
        }
        rows = []; cells = [];
        task.labels.forEach(function (l, i) {
          var y0 = HEAD + i * RH, y = y0 + RH / 2;
          svg('rect', { x: 0, y: y0, width: W - BW, height: RH, fill: i % 2 ? '#f4f7fb' : '#fff', stroke: '#ccd', 'stroke-width': 2 }, s);
          if (MW && PW) svg('line', { x1: LW + MW, y1: y0, x2: LW + MW, y2: y0 + RH, stroke: '#ccd', 'stroke-width': 2 }, s);
          svg('line', { x1: LW, y1: y0, x2: LW, y2: y0 + RH, stroke: '#ccd', 'stroke-width': 2 }, s);
          if (task.icons) {
            icon(s, task.icons[i], 40, y, 28);
            svgText(s, 80, y, l, { 'font-size': 38, 'text-anchor': 'start' });
          } else {
            svgText(s, LW / 2, y, l, { 'font-size': 38 });
          }
          cells.push(svg('g', { 'pointer-events': 'none' }, s));
          // The whole row is the keyboard target (a spin button); a tap on it adds a stroke.
          var row = svg('rect', { x: 2, y: y0 + 2, width: W - BW - 4, height: RH - 4, rx: 8, fill: 'transparent', tabindex: '0',
            role: 'spinbutton', 'aria-label': plainOf(l), 'aria-valuemin': '0', 'aria-valuemax': String(max), class: 'tally-row' }, s);
          row.addEventListener('pointerdown', function (ev) { ev.preventDefault(); setRow(i, vals[i] + 1); });
          row.addEventListener('keydown', function (ev) {
            if (ev.ctrlKey || ev.altKey || ev.metaKey) return;
            var k = ev.key;
            if (k === 'ArrowUp' || k === '+' || k === '=' || k === 'Add') { ev.preventDefault(); setRow(i, vals[i] + 1); }
            else if (k === 'ArrowDown' || k === '-' || k === '\u2212' || k === 'Subtract') { ev.preventDefault(); setRow(i, vals[i] - 1); }
            else if (k === 'ArrowRight' || k === 'ArrowLeft') ev.preventDefault();
          });
          focusRing(s, row);
          rows.push(row);
          tallyButton(W - BW + 40, y, '\u2212', i, -1);
          tallyButton(W - BW + 112, y, '+', i, 1);
        });
        paint();
      },
      focus: function () { if (rows[0]) rows[0].focus({ preventScroll: true }); },
      get: function () { return vals.slice(); },
      set: function (v) { vals = v.slice(); bad = []; paint(); },
      judge: function (v) { return v.length === task.answer.length && v.every(function (x, i) { return x === task.answer[i]; }); },
      mark: function (v, ok) { bad = ok ? [] : wrongRows(v); paint(); },
      whyWrong: function (v) {
        var list = wrongRows(v).map(function (i) { return task.labels[i]; });
        if (!list.length) return null;
        var joined = function (l) {
          var words = list.map(function (x) { return plainOf(x, l); });
          var and = l === 'en' ? ' and ' : ' dan ';
          return words.length > 1 ? words.slice(0, -1).join(', ') + and + words[words.length - 1] : words[0];
        };
        return list.length > 1
          ? t('Baris @l belum tepat.', 'The rows for @l are not right yet.', { l: joined })
          : t('Baris @l belum tepat.', 'The row for @l is not right yet.', { l: joined });
      },
      reveal: function () { vals = task.answer.slice(); bad = []; paint(); },
      expected: function () { return task.answer.slice(); },
      wrong: function () { var w = task.answer.slice(); w[0] = w[0] === max ? w[0] - 1 : w[0] + 1; return w; },
      isEmpty: function () { return vals.every(function (x) { return x === 0; }); }
    };
  };

  KIND_INSTRUCTIONS.compose = t('Susun kepingan sampai bangun tertutup, lalu tekan Periksa.', 'Put the pieces on the outline until it is covered, then press Check.');
  KIND_INSTRUCTIONS.tally = t('Buat turus untuk setiap baris, lalu tekan Periksa.', 'Make the tally for each row, then press Check.');
  KIND_KEYS.compose = t('Tab: keping. Enter: angkat atau letakkan. Panah: geser. R: putar. Delete: ke baki. Tab ke Periksa untuk memeriksa.',
    'Tab: a piece. Enter: pick up or put down. Arrows: move. R: turn. Delete: back to the tray. Tab to Check to check.');
  KIND_KEYS.tally = t('Tab: baris berikutnya. Panah atas/+: tambah. Panah bawah/\u2212: kurangi. Enter: Periksa.',
    'Tab: next row. Up arrow/+: add. Down arrow/\u2212: take away. Enter: Check.');

  // ---------- shared drawings ----------

  function drawClockFace(s, opts) {
    svg('circle', { cx: 200, cy: 200, r: 185, fill: '#fffdf5', stroke: '#334', 'stroke-width': 10 }, s);
    for (var i = 0; i < 60; i++) {
      var a = i * Math.PI / 30, big = i % 5 === 0;
      svg('line', { x1: 200 + Math.sin(a) * (big ? 152 : 164), y1: 200 - Math.cos(a) * (big ? 152 : 164),
        x2: 200 + Math.sin(a) * 176, y2: 200 - Math.cos(a) * 176, stroke: '#334', 'stroke-width': big ? 5 : 2 }, s);
    }
    for (var h = 1; h <= 12; h++) {
      var b = h * Math.PI / 6;
      svgText(s, 200 + Math.sin(b) * 125, 203 - Math.cos(b) * 125, String(h), { 'font-size': 38, 'font-weight': 'bold' });
    }
    if (opts && opts.time !== undefined) {
      describe(s, t('Jam menunjukkan @w', 'A clock showing @w', { w: function (l) { return timeWords(opts.time, l); } }));
      var m = opts.time % 60, hr = (opts.time / 60) % 12;
      svg('line', { x1: 200, y1: 200, x2: 200, y2: 105, stroke: '#1f4e79', 'stroke-width': 14, 'stroke-linecap': 'round',
        transform: 'rotate(' + hr * 30 + ' 200 200)' }, s);
      svg('line', { x1: 200, y1: 200, x2: 200, y2: 50, stroke: '#e5533d', 'stroke-width': 8, 'stroke-linecap': 'round',
        transform: 'rotate(' + m * 6 + ' 200 200)' }, s);
      svg('circle', { cx: 200, cy: 200, r: 12, fill: '#334' }, s);
    }
  }

  // Small pictures: fruit, toys and counters, centred at (x, y) with size r.
  function icon(s, kind, x, y, r) {
    var g = svg('g', { transform: 'translate(' + x + ',' + y + ') scale(' + r / 40 + ')' }, s);
    switch (kind) {
      case 'apple':
        svg('path', { d: 'M0 -22 C-30 -40 -46 -6 -36 16 C-28 36 -10 40 0 32 C10 40 28 36 36 16 C46 -6 30 -40 0 -22Z', fill: '#e53935' }, g);
        svg('path', { d: 'M0 -22 Q4 -36 10 -40', stroke: '#6d4c41', 'stroke-width': 5, fill: 'none' }, g);
        svg('path', { d: 'M6 -32 Q22 -46 30 -30 Q16 -24 6 -32Z', fill: '#43a047' }, g);
        break;
      case 'orange':
        svg('circle', { r: 34, fill: '#fb8c00' }, g);
        svg('circle', { cx: -10, cy: -10, r: 8, fill: '#ffb74d' }, g);
        svg('path', { d: 'M0 -34 Q10 -46 22 -40 Q12 -30 0 -34Z', fill: '#43a047' }, g);
        break;
      case 'banana':
        svg('path', { d: 'M-36 -20 Q-30 30 30 26 Q40 22 36 16 Q-10 20 -24 -24Z', fill: '#fdd835', stroke: '#c6a700', 'stroke-width': 3 }, g);
        break;
      case 'grape':
        [[-14, -16], [14, -16], [0, -4], [-20, 6], [20, 6], [-8, 18], [8, 18], [0, 30]].forEach(function (c) {
          svg('circle', { cx: c[0], cy: c[1], r: 11, fill: '#8e24aa' }, g);
        });
        svg('path', { d: 'M0 -26 V-40', stroke: '#6d4c41', 'stroke-width': 5 }, g);
        break;
      case 'mango':
        svg('ellipse', { rx: 26, ry: 36, fill: '#9ccc65', transform: 'rotate(-25)' }, g);
        svg('ellipse', { rx: 18, ry: 26, cx: 6, cy: 6, fill: '#ffca28', transform: 'rotate(-25)' }, g);
        break;
      case 'star':
        svg('path', { d: 'M0 -38 L11 -12 L38 -12 L16 6 L24 34 L0 18 L-24 34 L-16 6 L-38 -12 L-11 -12Z', fill: '#fbc02d', stroke: '#f57f17', 'stroke-width': 3 }, g);
        break;
      case 'ball':
        svg('circle', { r: 34, fill: '#1e88e5' }, g);
        svg('path', { d: 'M-34 0 H34 M0 -34 Q20 0 0 34', stroke: '#fff', 'stroke-width': 5, fill: 'none' }, g);
        break;
      case 'flower':
        for (var i = 0; i < 6; i++) svg('ellipse', { rx: 11, ry: 22, cy: -18, fill: '#ec407a', transform: 'rotate(' + i * 60 + ')' }, g);
        svg('circle', { r: 12, fill: '#ffeb3b' }, g);
        break;
      case 'fish':
        svg('path', { d: 'M-30 0 Q0 -30 26 0 Q0 30 -30 0Z M20 0 L40 -18 V18Z', fill: '#26a69a' }, g);
        svg('circle', { cx: -14, cy: -4, r: 4, fill: '#fff' }, g);
        break;
      case 'cat':
        svg('circle', { r: 30, fill: '#ffb74d' }, g);
        svg('path', { d: 'M-28 -10 L-30 -40 L-8 -28Z M28 -10 L30 -40 L8 -28Z', fill: '#ffb74d' }, g);
        svg('circle', { cx: -10, cy: -4, r: 4, fill: '#333' }, g);
        svg('circle', { cx: 10, cy: -4, r: 4, fill: '#333' }, g);
        break;
      case 'person':
        svg('circle', { cy: -22, r: 14, fill: '#8d6e63' }, g);
        svg('path', { d: 'M-22 36 Q-22 -4 0 -4 Q22 -4 22 36Z', fill: '#5c6bc0' }, g);
        break;
      default: // a coloured counter: kind is a colour
        svg('circle', { r: 32, fill: kind, stroke: '#334', 'stroke-width': 3 }, g);
        svg('circle', { cx: -10, cy: -12, r: 8, fill: '#fff', opacity: 0.5 }, g);
    }
    return g;
  }

  // Objects in rows (groups of five split by a gap); tapping an object numbers it, to help counting.
  function objectRows(parent, kind, count, opts) {
    opts = opts || {};
    var perRow = opts.perRow || 10, r = opts.r || 34, gap = 2 * r + 18;
    var rows = Math.ceil(count / perRow);
    var w = Math.min(count, perRow) * gap + (Math.min(count, perRow) > 5 ? 30 : 0) + 20;
    var s = svgBox(parent, Math.max(w, 200), rows * (gap + 4) + 20, 'objects', 1.4);
    describe(s, objectsName(kind, count));
    var counted = 0;
    for (var i = 0; i < count; i++) {
      var c = i % perRow, row = Math.floor(i / perRow);
      var x = 10 + r + 8 + c * gap + (c >= 5 ? 30 : 0), y = 14 + r + 6 + row * (gap + 4);
      var g = icon(s, typeof kind === 'function' ? kind(i) : kind, x, y, r);
      if (opts.countable !== false) {
        (function (g, x, y) {
          var hit = svg('circle', { cx: x, cy: y, r: r + 6, fill: 'transparent', class: 'tap' }, s);
          var done = false;
          hit.addEventListener('pointerdown', function (ev) {
            ev.preventDefault();
            if (done) return;
            done = true;
            counted++;
            svg('circle', { cx: x + r * 0.6, cy: y - r * 0.6, r: 20, fill: '#334' }, s);
            svgText(s, x + r * 0.6, y - r * 0.6 + 1, String(counted), { fill: '#fff', 'font-size': 24, 'font-weight': 'bold' });
          });
        })(g, x, y);
      }
    }
    return s;
  }

  // A pictogram: rows of pictures with labels; half pictures when value is not a whole multiple.
  function pictogram(parent, rows, opts) {
    var unit = opts.unit || 1, r = 26, gap = 62;
    var maxIcons = Math.max.apply(null, rows.map(function (row) { return Math.ceil(row.value / unit); }));
    var s = svgBox(parent, 270 + Math.max(maxIcons, 5) * gap + 20, rows.length * 74 + 20, 'pictogram', 1.3);
    describe(s, pictogramName(rows, unit));
    rows.forEach(function (row, i) {
      var y = 46 + i * 74;
      svg('rect', { x: 4, y: y - 34, width: 262 + Math.max(maxIcons, 5) * gap, height: 68, fill: i % 2 ? '#f4f7fb' : '#fff', stroke: '#ccd' }, s);
      svgText(s, 120, y, row.label, { 'font-size': 28 });
      var full = Math.floor(row.value / unit), part = row.value % unit;
      for (var k = 0; k < full + (part ? 1 : 0); k++) {
        var g = icon(s, row.icon, 270 + k * gap, y, r);
        if (k === full) {
          var id = 'clip' + i + '_' + Math.floor(Math.random() * 1e9);
          var cp = svg('clipPath', { id: id }, s);
          svg('rect', { x: 270 + k * gap - r - 4, y: y - r - 10, width: (2 * r + 8) * part / unit, height: 2 * r + 20 }, cp);
          g.setAttribute('clip-path', 'url(#' + id + ')');
        }
      }
    });
    return s;
  }

  // A bar chart to read.
  function barChart(parent, labels, values, opts) {
    opts = opts || {};
    var max = opts.max || Math.max.apply(null, values);
    var step = opts.step || 1;
    var O = 80, W = 860, H = 320, B = 380, n = labels.length;
    var s = svgBox(parent, W + 40, 450, 'chart');
    describe(s, chartName(labels, values, opts.yLabel));
    for (var v = 0; v <= max; v += step) {
      svg('line', { x1: O, y1: B - v / max * H, x2: W, y2: B - v / max * H, stroke: '#ccd', 'stroke-width': 2 }, s);
      svgText(s, O - 30, B - v / max * H, String(v), { 'font-size': 24 });
    }
    svg('line', { x1: O, y1: B, x2: W, y2: B, stroke: '#334', 'stroke-width': 4 }, s);
    svg('line', { x1: O, y1: B, x2: O, y2: B - H - 10, stroke: '#334', 'stroke-width': 4 }, s);
    var colors = ['#3b8fd9', '#e5533d', '#2eaa6a', '#f39c12', '#8e44ad', '#16a5a5'];
    labels.forEach(function (l, i) {
      var x = O + (i + 0.5) * (W - O) / n, bw = Math.min(110, (W - O) / n * 0.6);
      svg('rect', { x: x - bw / 2, y: B - values[i] / max * H, width: bw, height: values[i] / max * H, fill: colors[i % colors.length], rx: 6 }, s);
      svgText(s, x, B + 34, l, { 'font-size': 26 });
    });
    if (opts.yLabel) svgText(s, 24, 30, opts.yLabel, { 'font-size': 22, 'text-anchor': 'start' });
    return s;
  }

  // A two-pan balance with a text on each pan.
  function balance(parent, left, right) {
    var s = svgBox(parent, 760, 300, 'balance');
    describe(s, t('Timbangan seimbang. Di piring kiri: @l. Di piring kanan: @r.', 'A balanced scale. On the left pan: @l. On the right pan: @r.', { l: left, r: right }));
    svg('path', { d: 'M380 80 L330 270 H430Z', fill: '#8d6e63' }, s);
    svg('rect', { x: 90, y: 74, width: 580, height: 12, rx: 6, fill: '#5d4037' }, s);
    [[190, left], [570, right]].forEach(function (p) {
      svg('path', { d: 'M' + (p[0] - 110) + ' 200 H' + (p[0] + 110) + ' L' + (p[0] + 80) + ' 230 H' + (p[0] - 80) + 'Z', fill: '#90a4ae' }, s);
      svg('line', { x1: p[0] - 100, y1: 200, x2: p[0], y2: 86, stroke: '#607d8b', 'stroke-width': 3 }, s);
      svg('line', { x1: p[0] + 100, y1: 200, x2: p[0], y2: 86, stroke: '#607d8b', 'stroke-width': 3 }, s);
      var fo = svg('foreignObject', { x: p[0] - 150, y: 124, width: 300, height: 72 }, s);
      var d = el('div', 'pan-text');
      fo.appendChild(d);
      rich(d, p[1]);
    });
    return s;
  }

  // ---------- what a screen reader hears ----------
  // A drawing holds the question's data, so it carries the same data as text: role "img" and a name for a
  // picture to look at; role "group" for one whose parts take the focus, as an image's parts are not exposed.

  function describe(s, text, interactive) {
    s.setAttribute('role', interactive ? 'group' : 'img');
    s.setAttribute('aria-label', plainOf(text).replace(/\s+([.,;:])/g, '$1'));
    return s;
  }

  var ICON_NAMES = {
    apple: ['apel', 'apple'], orange: ['jeruk', 'orange'], banana: ['pisang', 'banana'],
    grape: ['tandan anggur', 'bunch of grapes', 'bunches of grapes'], mango: ['mangga', 'mango', 'mangoes'],
    star: ['bintang', 'star'], ball: ['bola', 'ball'], flower: ['bunga', 'flower'], fish: ['ikan', 'fish', 'fish'],
    cat: ['kucing', 'cat'], person: ['orang', 'person', 'people']
  };
  // Counters are told by their colour, as the eye tells them.
  var COLOUR_NAMES = [
    [/^#(e53935|e5533d|f44336|d32f2f|c0392b|ef5350|e74c3c)$/i, 'merah', 'red'],
    [/^#(1e88e5|3b8fd9|1f6fc5|2196f3|1976d2|42a5f5|3498db)$/i, 'biru', 'blue'],
    [/^#(43a047|2eaa6a|2a7|4caf50|388e3c|66bb6a|27ae60)$/i, 'hijau', 'green'],
    [/^#(fdd835|fbc02d|ffeb3b|f1c40f|ffca28)$/i, 'kuning', 'yellow'],
    [/^#(fb8c00|f39c12|ff9800|f57c00|e67e22)$/i, 'oranye', 'orange'],
    [/^#(8e24aa|8e44ad|9c27b0|ab47bc)$/i, 'ungu', 'purple']
  ];
  function iconName(kind) {
    if (ICON_NAMES[kind]) return ICON_NAMES[kind];
    for (var i = 0; i < COLOUR_NAMES.length; i++) {
      if (COLOUR_NAMES[i][0].test(String(kind))) return ['bulatan ' + COLOUR_NAMES[i][1], COLOUR_NAMES[i][2] + ' counter'];
    }
    return ['bulatan', 'counter'];
  }
  // "8 bunga" / "8 flowers"; for mixed pictures (kind(i)) each kind in the order it first comes.
  function objectsName(kind, n) {
    var kinds = [], counts = {};
    for (var i = 0; i < n; i++) {
      var k = typeof kind === 'function' ? kind(i) : kind;
      if (!(k in counts)) { kinds.push(k); counts[k] = 0; }
      counts[k]++;
    }
    if (!kinds.length) return t('Tidak ada benda', 'No objects');
    return function (l) {
      return kinds.map(function (k) { var nm = iconName(k); return T(count(counts[k], nm[0], nm[1], nm[2]), l); })
        .join(l === 'en' ? ' and ' : ' dan ');
    };
  }
  function pictogramName(rows, unit) {
    return function (l) {
      var head = unit > 1 ? T(t('Piktogram, 1 gambar berarti @u', 'Pictogram, 1 picture stands for @u', { u: unit }), l)
        : T(t('Piktogram', 'Pictogram'), l);
      return head + ': ' + rows.map(function (row) {
        return T(row.label, l) + ' ' + T(count(row.value / unit, 'gambar', 'picture'), l);
      }).join(', ');
    };
  }
  function chartName(labels, values, yLabel) {
    return function (l) {
      var head = T(t('Diagram batang', 'Bar chart'), l) + (yLabel ? ' (' + plainOf(yLabel, l) + ')' : '');
      return head + ': ' + labels.map(function (x, i) { return plainOf(x, l) + ' ' + fmt(values[i], l); }).join(', ');
    };
  }
  // A time on the dial (minutes after 12:00) as it is said: "pukul 3.15", "3:15".
  function timeWords(minutes, l) {
    l = l || lang();
    var h = Math.floor(minutes / 60) % 12, m = minutes % 60;
    var mm = (m < 10 ? '0' : '') + m;
    return l === 'en' ? (h === 0 ? 12 : h) + ':' + mm : 'pukul ' + (h === 0 ? 12 : h) + '.' + mm;
  }
  function shadeName(task) {
    return task.shape === 'circle' ? t('Lingkaran dengan @n bagian sama besar', 'A circle in @n equal parts', { n: task.parts })
      : t('Persegi panjang dengan @n bagian sama besar', 'A rectangle in @n equal parts', { n: task.parts });
  }
  function numberlineName(task) {
    var marks = (task.marks || []).map(function (m) {
      return m.label ? t('@l di @v', '@l at @v', { l: m.label, v: m.at }) : t('titik di @v', 'a point at @v', { v: m.at });
    });
    return function (l) {
      var s = T(t('Garis bilangan dari @a sampai @b', 'Number line from @a to @b', { a: task.min, b: task.max }), l);
      return marks.length ? s + '; ' + marks.map(function (m) { return plainOf(m, l); }).join(', ') : s;
    };
  }
  function mapName(task) {
    var marks = (task.landmarks || []).filter(function (m) { return m.name; });
    return function (l) {
      var s = T(t('Peta berpetak dari 0 sampai @n', 'Grid map from 0 to @n', { n: task.size }), l);
      return marks.length ? s + '; ' + marks.map(function (m) { return plainOf(m.name, l) + ' (' + m.at[0] + ', ' + m.at[1] + ')'; }).join(', ') : s;
    };
  }
  // A picture option is named by its label when it has one (then the picture itself is not read twice).
  function describeOption(s, opt) {
    if (opt.alt) describe(s, opt.alt);
    else if (opt.label) s.setAttribute('aria-hidden', 'true');
  }
  // A typeset formula is read by its spoken form, never by its TeX source (KaTeX's MathML carries it).
  function speakFormula(span, tex) {
    span.setAttribute('role', 'img');
    span.setAttribute('aria-label', texToPlain(tex));
    Array.prototype.forEach.call(span.querySelectorAll('annotation'), function (a) { a.parentNode.removeChild(a); });
  }
  // The verdict (#feedback) and the hint (shown with the question) are announced from live regions that
  // exist before anything is written into them.
  function makeLiveRegions() {
    var box = nodes.feedback;
    box.setAttribute('role', 'status');
    box.setAttribute('aria-live', 'polite');
    box.setAttribute('aria-atomic', 'true');
    // The name focusFeedback gives the line holds only while the line has the focus.
    box.addEventListener('blur', function () { box.removeAttribute('aria-label'); });
    var hint = document.createElement('div');
    hint.id = 'feedbackHint';
    hint.className = 'sr-only';
    hint.setAttribute('role', 'status');
    hint.setAttribute('aria-live', 'polite');
    box.parentNode.insertBefore(hint, box.nextSibling);
    nodes.hintLive = hint;
  }
  function announceHint(f) {
    if (!nodes.hintLive) return;
    var hint = f && f.kind === 'wrong' ? f.hint || (state.q && state.q.hint) : null;
    nodes.hintLive.textContent = hint ? label(3) + ': ' + plainOf(hint) : '';
  }

  // ---------- common mistakes ----------
  // A wrong answer that shows a known mistake gets its own message and hint. An activity may name
  // wrong answers of its own questions (input.traps: [{ at, why, hint }]) and give a choice's options
  // their own (input.mistake(i)); each kind also knows the mistakes its answers commonly show, from what
  // the question tells it (input.op: { op: '+', '-', 'x' or ':', a, b } for a number's sum, input.from for
  // a map point counted from a landmark, ...).

  function sameAnswer(kind, a, b) {
    if (kind === 'number' || kind === 'numberline' || kind === 'protractor') return Math.abs(Number(a) - Number(b)) < 1e-6;
    if (kind === 'fraction') {
      var p = readFraction(a), q = readFraction(b);
      return !!p && !!q && p[0] === q[0] && p[1] === q[1];
    }
    return JSON.stringify(a) === JSON.stringify(b);
  }
  function digitsOf(n) { return String(Math.abs(n)).split('').sort().join(''); }
  function mistake(why, hint) { return { why: why, hint: hint }; }

  var KIND_MISTAKES = {
    number: function (task, v) {
      var a = task.answer, op = task.op;
      if (op) {
        var x = op.a, y = op.b;
        if (op.op === '-' && Math.abs(v - (x + y)) < 1e-9) {
          return mistake(t('Kamu menjumlahkan, padahal soal ini pengurangan.', 'You added, but this one is a subtraction.'),
            t('Mengurangi berarti mengambil: hasilnya lebih kecil daripada @x.', 'Subtracting means taking away: the answer is smaller than @x.', { x: x }));
        }
        if (op.op === '+' && Math.abs(v - Math.abs(x - y)) < 1e-9 && x !== y) {
          return mistake(t('Kamu mengurangkan, padahal soal ini penjumlahan.', 'You subtracted, but this one is an addition.'),
            t('Menjumlahkan berarti menggabungkan: hasilnya lebih besar daripada @x dan @y.', 'Adding means putting together: the answer is bigger than @x and @y.', { x: x, y: y }));
        }
        if (op.op === 'x' && Math.abs(v - (x + y)) < 1e-9 && x * y !== x + y) {
          return mistake(t('Kamu menjumlahkan, padahal soal ini perkalian.', 'You added, but this one is a multiplication.'),
            t('$@x \\times @y$ berarti @x kelompok yang masing-masing berisi @y.', '$@x \\times @y$ means @x groups of @y each.', { x: x, y: y }));
        }
        if (op.op === ':' && (Math.abs(v - x * y) < 1e-9 || Math.abs(v - (x - y)) < 1e-9) && v !== a) {
          return mistake(t('Soal ini pembagian: hasilnya lebih kecil daripada @x.', 'This one is a division: the answer is smaller than @x.', { x: x }),
            t('Cari bilangan yang jika dikalikan @y hasilnya @x.', 'Look for the number that gives @x when multiplied by @y.', { x: x, y: y }));
        }
        if ((v === x || v === y) && v !== a) {
          return mistake(t('Itu salah satu bilangan pada soal. Hitung hasilnya.', 'That is one of the numbers in the question. Work out the result.'),
            t('Baca lagi soalnya: apa yang harus dilakukan dengan @x dan @y?', 'Read the question again: what do you have to do with @x and @y?', { x: x, y: y }));
        }
      }
      if (task.negative && a !== 0 && Math.abs(v + a) < 1e-9) {
        return mistake(t('Bilangannya benar, tetapi tandanya terbalik.', 'The number is right, but the sign is the wrong way round.'),
          t('Apakah hasilnya di kiri atau di kanan nol pada garis bilangan? Di kiri nol berarti negatif.', 'Is the result left or right of zero on the number line? Left of zero means negative.'));
      }
      if (Math.abs(Math.abs(v - a) - 1) < 1e-9 && Math.round(a) === a) {
        return mistake(t('Hampir! Jawabanmu selisih 1.', 'Close! Your answer is 1 away.'),
          t('Hitung sekali lagi pelan-pelan: setiap benda atau lompatan dihitung tepat satu kali, tidak ada yang terlewat.', 'Count again slowly: every object or jump is counted exactly once, none is skipped.'));
      }
      if (a !== 0 && [10, 100, 0.1, 0.01].some(function (k) { return Math.abs(v - a * k) < 1e-9 * Math.max(1, Math.abs(a)); })) {
        return mistake(t('Angkanya benar, tetapi nilai tempatnya salah: jawabanmu 10 atau 100 kali terlalu besar atau terlalu kecil.', 'The digits are right, but the place value is wrong: your answer is 10 or 100 times too big or too small.'),
          t('Periksa tempat satuan, puluhan, ratusan (dan letak koma desimal).', 'Check the ones, tens and hundreds places (and where the decimal point goes).'));
      }
      if (Math.round(a) === a && Math.round(v) === v && Math.abs(a) >= 10 && v !== a && digitsOf(v) === digitsOf(a)) {
        return mistake(t('Angka-angkanya benar, tetapi ada yang berada di tempat nilai yang salah.', 'The digits are right, but one is in the wrong place value.'),
          t('Tulis ratusan, puluhan, lalu satuan, masing-masing di tempatnya.', 'Write the hundreds, then the tens, then the ones, each in its own place.'));
      }
      return null;
    },
    fraction: function (task, v) {
      var p = readFraction(v), a = task.answer, op = task.op;
      if (!p) return null;
      if (op && op.op === '+' && p[0] === op.a[0] + op.b[0] && p[1] === op.a[1] + op.b[1]) {
        return mistake(t('Kamu menjumlahkan pembilang dan juga penyebutnya. Penyebut tidak ikut dijumlahkan.', 'You added the numerators and the denominators too. Denominators are not added.'),
          t('Penyebut menyebut ukuran bagian. Samakan penyebutnya, lalu jumlahkan pembilangnya saja.', 'The denominator tells the size of the parts. Make the denominators the same, then add only the numerators.'));
      }
      if (op && op.op === 'x' && p[0] === op.b[0] * op.a && p[1] === op.b[1] * op.a) {
        return mistake(t('Kamu mengalikan penyebutnya juga. Penyebut tetap @d.', 'You multiplied the denominator too. The denominator stays @d.', { d: op.b[1] }),
          t('Kalikan pembilangnya saja: ukuran bagiannya tidak berubah.', 'Multiply only the numerator: the size of the parts does not change.'));
      }
      if (p[0] === a[1] && p[1] === a[0] && a[0] !== a[1]) {
        return mistake(t('Pembilang dan penyebutnya tertukar.', 'The numerator and the denominator are the wrong way round.'),
          t('Bilangan bawah (penyebut) = banyak bagian semuanya; bilangan atas (pembilang) = bagian yang diambil.', 'The bottom number (denominator) = how many parts in all; the top number (numerator) = the parts taken.'));
      }
      // The question's own hint says best how to find the numerator.
      if (p[1] === a[1] && Math.abs(p[0] - a[0]) === 1) {
        return mistake(t('Penyebutnya benar; pembilangnya selisih 1.', 'The denominator is right; the numerator is 1 away.'), null);
      }
      return null;
    },
    numberline: function (task, v) {
      var a = task.answer, snap = task.snap || task.tick || 1;
      var start = task.marks && task.marks.length ? task.marks[0].at : null;
      if (start !== null && Math.abs(v - start) < 1e-6 && a !== start) {
        return mistake(t('Itu tempat mulainya. Sekarang lompatlah dari sana.', 'That is where you start. Now jump from there.'),
          t('Dari @s, hitung lompatannya satu per satu.', 'From @s, count the jumps one by one.', { s: start }));
      }
      if (start !== null && Math.abs(v - (2 * start - a)) < 1e-6 && a !== start) {
        return mistake(t('Kamu melompat ke arah yang salah.', 'You jumped the wrong way.'),
          a < start ? t('Mengurangi atau turun berarti bergerak ke kiri.', 'Subtracting or going down means moving to the left.')
            : t('Menambah atau naik berarti bergerak ke kanan.', 'Adding or going up means moving to the right.'));
      }
      if (Math.abs(Math.abs(v - a) - snap) < 1e-6) {
        return mistake(t('Satu lompatan terlalu @w.', 'One jump too @w.', { w: v > a === (start === null || a >= start) ? t('banyak', 'many') : t('sedikit', 'few') }),
          t('Hitung lompatannya, bukan garisnya: garis tempat mulai tidak ikut dihitung.', 'Count the jumps, not the marks: the mark you start on is not counted.'));
      }
      if (snap < 1 && Math.abs(v - a) >= 1 - 1e-6 && Math.abs((v - a) - Math.round(v - a)) < 1e-6) {
        return mistake(t('Bagian desimalnya benar, tetapi bilangan bulatnya salah.', 'The decimal part is right, but the whole number is wrong.'),
          t('Lihat dulu bilangan bulatnya, lalu persepuluhannya.', 'Look at the whole number first, then the tenths.'));
      }
      return null;
    },
    shade: function (task, v) {
      var a = task.answer, n = task.parts;
      if (v === n - a && v !== a) {
        return mistake(t('Kamu mengarsir bagian yang seharusnya tetap putih.', 'You shaded the parts that should stay white.'),
          t('Arsir sebanyak pembilangnya: @k bagian.', 'Shade as many parts as the numerator: @k parts.', { k: a }));
      }
      if (v === n && a !== n) {
        return mistake(t('Semua bagian diarsir berarti satu utuh.', 'Shading every part makes one whole.'),
          t('Penyebut menyebut banyak bagian semuanya; arsir hanya sebanyak pembilang.', 'The denominator tells how many parts there are in all; shade only as many as the numerator.'));
      }
      if (Math.abs(v - a) === 1) {
        return mistake(t('Satu bagian terlalu @w.', 'One part too @w.', { w: v > a ? t('banyak', 'many') : t('sedikit', 'few') }),
          t('Hitung lagi bagian yang diarsir.', 'Count the shaded parts again.'));
      }
      return null;
    },
    grid: function (task, v) {
      var p = String(v).split(',').map(Number), a = task.answer;
      if (p[0] === a[1] && p[1] === a[0] && a[0] !== a[1]) {
        return mistake(t('Nilai $x$ dan $y$ tertukar.', 'The $x$ and $y$ are the wrong way round.'),
          t('Bilangan pertama ($x$) adalah langkah ke kanan, bilangan kedua ($y$) langkah ke atas.', 'The first number ($x$) is the steps to the right, the second ($y$) the steps up.'));
      }
      if (task.from && task.move && p[0] === Math.abs(task.move[0]) && p[1] === Math.abs(task.move[1])) {
        return mistake(t('Kamu menghitung dari titik $(0, 0)$.', 'You counted from the point $(0, 0)$.'),
          t('Mulai menghitung dari @l di $(@x, @y)$.', 'Start counting at the @l at $(@x, @y)$.', { l: task.fromName, x: task.from[0], y: task.from[1] }));
      }
      // A step the wrong way: across, up or both mirrored about the landmark.
      var mirrored = task.from && task.move && [[-1, 1], [1, -1], [-1, -1]].some(function (m) {
        return p[0] === task.from[0] + m[0] * task.move[0] && p[1] === task.from[1] + m[1] * task.move[1];
      });
      if (mirrored) {
        return mistake(t('Kamu melangkah ke arah yang salah.', 'You stepped the wrong way.'),
          t('Kanan dan atas menambah, kiri dan bawah mengurangi.', 'Right and up add; left and down take away.'));
      }
      if (Math.abs(p[0] - a[0]) + Math.abs(p[1] - a[1]) === 1) {
        return mistake(t('Satu langkah meleset.', 'One step off.'),
          t('Mulai menghitung dari garis 0, bukan dari 1.', 'Start counting at the line 0, not at 1.'));
      }
      return null;
    },
    clock: function (task, v) {
      var parse = function (x) { var q = String(x).split(/[:.]/).map(Number); return [q[0] % 12, q[1] || 0]; };
      var got = parse(v), want = parse(task.answer);
      if (got[0] === (want[1] / 5) % 12 && got[1] === (want[0] % 12) * 5 && (got[0] !== want[0] || got[1] !== want[1])) {
        return mistake(t('Jarum jam dan jarum menit tertukar.', 'The hour hand and the minute hand are swapped.'),
          t('Jarum pendek menunjukkan jam, jarum panjang menunjukkan menit.', 'The short hand shows the hour, the long hand the minutes.'));
      }
      if (got[1] === want[1] && (got[0] - want[0] + 12) % 12 === 1 || got[1] === want[1] && (want[0] - got[0] + 12) % 12 === 1) {
        return mistake(t('Menitnya benar, tetapi jamnya selisih satu.', 'The minutes are right, but the hour is one out.'),
          t('Jarum pendek bergerak pelan di antara dua angka: jamnya adalah angka yang sudah dilewatinya.', 'The short hand moves slowly between two numbers: the hour is the number it has passed.'));
      }
      if (got[0] === want[0] && want[1] > 0 && want[1] <= 12 && got[1] === (want[1] * 5) % 60) {
        return mistake(t('Jarum panjang di angka @k berarti @m menit, bukan @k menit.', 'The long hand at @k means @m minutes, not @k.', { k: want[1], m: (want[1] * 5) % 60 }),
          t('Setiap angka pada jam bernilai 5 menit untuk jarum panjang.', 'Each number on the clock is worth 5 minutes for the long hand.'));
      }
      if (got[0] === want[0] && Math.abs(got[1] - want[1]) === 5) {
        return mistake(t('Jamnya benar; menitnya selisih 5.', 'The hour is right; the minutes are 5 out.'),
          t('Hitung lima-lima dari angka 12: 5, 10, 15, …', 'Count in fives from the 12: 5, 10, 15, …'));
      }
      return null;
    },
    bars: function (task, v) {
      var a = task.answer;
      if (v.slice().sort().join() === a.slice().sort().join() && v.join() !== a.join()) {
        return mistake(t('Tingginya ada, tetapi tertukar antara batang.', 'The heights are there, but swapped between the bars.'),
          t('Cocokkan setiap nama pada tabel dengan batang yang namanya sama.', 'Match each name in the table with the bar of the same name.'));
      }
      var off = a.filter(function (x, i) { return v[i] !== x; });
      // One step off (task.step, 1 unless set), read against lines worth task.gridStep each.
      if (off.length === 1 && a.some(function (x, i) { return Math.abs(v[i] - x) === (task.step || 1); })) {
        return mistake(null, t('Baca angka pada sumbu tegak tepat di puncak batang: satu garis = @s.', 'Read the number on the vertical scale right at the top of the bar: one line = @s.', { s: task.gridStep || 1 }));
      }
      return null;
    },
    // The kind itself says that the other scale was read; the hint says how to tell the scales apart.
    protractor: function (task, v) {
      var a = task.answer;
      if (v !== a && Math.abs(v - (180 - a)) < 1e-9) {
        return mistake(null, t('Pakai skala yang angka 0-nya tepat pada sisi sudut yang dilalui garis dasar, lalu hitung naik dari 0.',
          'Use the scale whose 0 lies on the side under the base line, and count up from that 0.'));
      }
      if (Math.abs(v - a) === 10 || Math.abs(v - a) === 5) {
        return mistake(t('Hampir! Jawabanmu selisih @d°.', 'Close! Your answer is @d° out.', { d: Math.abs(v - a) }),
          t('Lihat angka puluhan sebelum sisi sudut, lalu hitung garis-garis kecil sesudahnya: setiap garis kecil 1°.', 'Look at the ten just before the side, then count the small marks after it: each small mark is 1°.'));
      }
      return null;
    },
    // What the chosen picture is: another view, the view mirrored, or one square out.
    views: function (task, v) {
      var from = (task.from || [])[v], want = VIEW_NAMES[task.view];
      if (from === 'front' || from === 'top' || from === 'side') {
        return mistake(t('Itu @w, bukan @x.', 'That is the @w, not the @x.', { w: VIEW_NAMES[from], x: want }),
          task.view === 'top' ? t('Tampak atas: bayangkan melihat bangunan dari atas; setiap tumpukan menjadi satu persegi.', 'Top view: imagine looking down on the building; every stack becomes one square.')
            : task.view === 'front' ? t('Tampak depan: lihat dari arah tanda "depan"; setiap kolom setinggi tumpukan tertingginya.', 'Front view: look from the "front" mark; every column is as tall as its tallest stack.')
              : t('Tampak samping kanan: lihat dari arah tanda "kanan"; baris depan ada di sebelah kiri gambar.', 'Right side view: look from the "right" mark; the front row is on the left of the picture.'));
      }
      if (from === 'mirror') {
        return mistake(t('Kiri dan kanannya terbalik.', 'Left and right are the wrong way round.'),
          t('Bayangkan kamu berdiri di arah pandang itu: apa yang ada di sebelah kirimu?', 'Imagine standing where you look from: what is on your left?'));
      }
      if (from === 'changed') {
        return mistake(t('Hampir: satu persegi tidak cocok.', 'Close: one square does not match.'),
          t('Hitung tumpukan kubus satu per satu dan cocokkan dengan setiap kolom gambar.', 'Count the stacks of cubes one by one and match them with each column of the picture.'));
      }
      return null;
    }
  };

  // The order kind's known mistakes: the whole row the wrong way round, or two neighbours swapped.
  KIND_MISTAKES.order = function (task, v) {
    var right = orderOf(task), vals = function (o) { return o.map(function (i) { return cardValue(task.items[i]); }); };
    var got = vals(v), back = vals(right).reverse();
    if (got.every(function (x, p) { return sameValue(x, back[p]); })) {
      return task.order === 'desc'
        ? mistake(t('Urutanmu terbalik.', 'Your order is the wrong way round.'),
          t('Diminta dari yang terbesar: letakkan yang paling besar di kiri.', 'The task asks from the largest: put the largest on the left.'))
        : mistake(t('Urutanmu terbalik.', 'Your order is the wrong way round.'),
          t('Diminta dari yang terkecil: letakkan yang paling kecil di kiri.', 'The task asks from the smallest: put the smallest on the left.'));
    }
    var off = misplaced(task, v);
    if (off.length === 2 && off[1] === off[0] + 1) {
      return mistake(null, t('Dua kartu yang bersebelahan tertukar. Bandingkan keduanya sekali lagi.', 'Two cards side by side are swapped. Compare those two once more.'));
    }
    return null;
  };
  // The sort kind's: two groups swapped as a whole.
  KIND_MISTAKES.sort = function (task, v) {
    var off = [];
    v.forEach(function (g, i) { if (g !== task.items[i].group) off.push(i); });
    if (off.length < 2) return null;
    var a = task.items[off[0]].group, b = v[off[0]];
    var swapped = off.every(function (i) {
      var want = task.items[i].group;
      return (want === a && v[i] === b) || (want === b && v[i] === a);
    }) && task.items.every(function (x, i) { return (x.group !== a && x.group !== b) || off.indexOf(i) >= 0; });
    return swapped ? mistake(t('Dua kelompok tertukar.', 'Two groups are swapped.'),
      t('Baca lagi nama setiap kotak sebelum memasukkan benda.', 'Read the name of each box again before you put objects in.')) : null;
  };
  // A tally with one row one out, or the right counts in the wrong rows.
  KIND_MISTAKES.tally = function (task, v) {
    var a = task.answer;
    if (v.slice().sort().join() === a.slice().sort().join() && v.join() !== a.join()) {
      return mistake(t('Banyaknya ada, tetapi tertukar antara baris.', 'The counts are there, but in the wrong rows.'),
        t('Cocokkan setiap benda dengan baris yang namanya sama.', 'Match each kind of object with the row of the same name.'));
    }
    var off = a.filter(function (x, i) { return v[i] !== x; });
    if (off.length === 1 && a.some(function (x, i) { return Math.abs(v[i] - x) === 1; })) {
      return mistake(null, t('Hitung lagi satu per satu, dan tandai setiap benda yang sudah dihitung.', 'Count again one by one, and mark each object once you have counted it.'));
    }
    return null;
  };

  // The mistake a wrong answer v of the current question shows, or null.
  function mistakeOf(q, v) {
    var traps = q.input.traps || [];
    for (var i = 0; i < traps.length; i++) {
      if (sameAnswer(q.input.kind, traps[i].at, v)) return mistake(traps[i].why, traps[i].hint);
    }
    if (q.input.kind === 'choice' && q.input.mistake) {
      var m = q.input.mistake(v);
      if (m) return m.why ? m : mistake(m, null);
    }
    var f = KIND_MISTAKES[q.input.kind];
    return f ? f(q.input, v) : null;
  }

  // ---------- levels ----------
  // Three levels per activity; a question is made for one (def.make(R, level)). The level moves up after
  // four right first answers in a row and down after two wrong ones, unless a teacher has fixed it from
  // the top line. It is kept per activity: in the page's storage and, through the "numbara:level" event,
  // by the host, which hands it back with Numbara.useStoredLevel().

  var LEVEL_TEXTS = {
    id: { names: ['Mudah', 'Sedang', 'Sulit'], line: 'Level', auto: '@l \u00b7 otomatis', fixed: '@l (tetap)',
      title: 'Level soal: otomatis naik dan turun, atau tetap' },
    en: { names: ['Easy', 'Medium', 'Hard'], line: 'Level', auto: '@l \u00b7 adapts', fixed: '@l (fixed)',
      title: 'Question level: adapts up and down, or fixed' }
  };
  // A fresh activity starts at the middle level: its questions there are those the grade's lesson asks.
  var DEFAULT_LEVEL = 1;
  var UP_AFTER = 4, DOWN_AFTER = 2;
  var level = { now: DEFAULT_LEVEL, fixed: false, rights: 0, wrongs: 0, moves: [] };

  function levelName(n, l) { return LEVEL_TEXTS[l || lang()].names[n]; }

  function storageKey() { return 'numbara.level.' + state.id; }

  function loadLevel() {
    try {
      var saved = JSON.parse(window.localStorage.getItem(storageKey()) || 'null');
      if (saved && saved.level >= 0 && saved.level <= 2) { level.now = saved.level; level.fixed = !!saved.fixed; }
    } catch (e) { /* a page without storage starts at the default */ }
  }

  function keepLevel() {
    try { window.localStorage.setItem(storageKey(), JSON.stringify({ level: level.now, fixed: level.fixed })); } catch (e) { /* kept for this page only */ }
    try {
      document.dispatchEvent(new CustomEvent('numbara:level', { detail: { level: level.now, fixed: level.fixed } }));
    } catch (e) { /* a page without CustomEvent reports nothing */ }
  }

  // After the first check of a question: right or not. The next question is made at the new level.
  function countForLevel(ok) {
    if (ok) { level.rights++; level.wrongs = 0; } else { level.wrongs++; level.rights = 0; }
    if (level.fixed) return;
    var to = level.now;
    if (level.rights >= UP_AFTER && level.now < 2) to = level.now + 1;
    else if (level.wrongs >= DOWN_AFTER && level.now > 0) to = level.now - 1;
    if (to === level.now) return;
    level.now = to;
    level.rights = level.wrongs = 0;
    level.moves.push(to);
    keepLevel();
  }

  // The teacher's choice in the top line: 'auto' or a level to keep. The question on screen is made
  // again at that level while it has not been answered.
  function chooseLevel(value) {
    if (value === 'auto') level.fixed = false;
    else { level.fixed = true; level.now = Number(value); }
    level.rights = level.wrongs = 0;
    keepLevel();
    if (!round.done && !state.scored) newQuestion();
    else renderLevel();
    // The control keeps the keyboard, so that arrow keys go on choosing.
    var sel = document.getElementById('levelFix');
    if (sel) sel.focus({ preventScroll: true });
  }

  function renderLevel() {
    var bar = document.getElementById('bar');
    if (!bar) return;
    var box = document.getElementById('level');
    var L = LEVEL_TEXTS[lang()];
    if (!box) {
      box = document.createElement('label');
      box.id = 'level';
      bar.insertBefore(box, nodes.score || null);
      el('span', 'level-label', box);
      var select = el('select', '', box);
      select.id = 'levelFix';
      select.addEventListener('change', function () { chooseLevel(select.value); });
    }
    box.title = L.title;
    box.querySelector('.level-label').textContent = L.line + ':';
    var sel = document.getElementById('levelFix');
    sel.setAttribute('aria-label', L.title);
    sel.innerHTML = '';
    var auto = el('option', '', sel, T(t(LEVEL_TEXTS.id.auto, LEVEL_TEXTS.en.auto, { l: t(levelName(level.now, 'id'), levelName(level.now, 'en')) })));
    auto.value = 'auto';
    for (var i = 0; i < 3; i++) {
      var o = el('option', '', sel, T(t(LEVEL_TEXTS.id.fixed, LEVEL_TEXTS.en.fixed, { l: t(levelName(i, 'id'), levelName(i, 'en')) })));
      o.value = String(i);
    }
    sel.value = level.fixed ? String(level.now) : 'auto';
  }

  // ---------- the round's tasks ----------

  // What makes two questions the same task: the text and the answer control's task, or the question's
  // own key where its picture holds what differs.
  function taskKey(q) {
    if (q.key !== undefined) return String(q.key);
    var input = {};
    Object.keys(q.input).forEach(function (k) {
      var v = q.input[k];
      if (typeof v !== 'function') input[k] = v;
    });
    return T(q.text, 'id') + '|' + JSON.stringify(input, function (k, v) {
      if (v && typeof v === 'object' && v.id !== undefined && v.en !== undefined) return T(v, 'id');
      return typeof v === 'function' ? undefined : v;
    });
  }

  // A question at level n that the round has not had yet (after many tries, one it has).
  function makeFresh(n, seen) {
    var q = null;
    for (var i = 0; i < 80; i++) {
      R.level = n;
      q = state.def.make(R, n);
      if (!seen || !seen[taskKey(q)]) break;
    }
    if (seen) seen[taskKey(q)] = true;
    return q;
  }

  // ---------- the answer and the worked solution ----------
  // For the tests and for authors: the answer of a question in words, and the value its worked solution
  // ends on, read from the text of its last step as a pupil reads it.

  function plainOf(x, l) {
    return T(x, l).split('$').map(function (seg, i) { return i % 2 ? ' ' + texToPlain(seg) + ' ' : seg; }).join('')
      .replace(/\s+/g, ' ').trim();
  }

  // Numbers in a text as the language writes them ("1.000" and "2,5" in Indonesian, "1,000" and "2.5" in
  // English), with their minus signs.
  function numbersIn(s, l) {
    var re = l === 'en' ? /([-\u2212]?)(\d{1,3}(?:,\d{3})+(?:\.\d+)?|\d+(?:\.\d+)?)/g : /([-\u2212]?)(\d{1,3}(?:\.\d{3})+(?:,\d+)?|\d+(?:,\d+)?)/g;
    var out = [], m;
    while ((m = re.exec(s))) {
      var d = l === 'en' ? m[2].replace(/,/g, '') : m[2].replace(/\./g, '').replace(',', '.');
      out.push({ value: (m[1] ? -1 : 1) * Number(d), at: m.index, end: re.lastIndex });
    }
    return out;
  }

  // The last fraction or mixed number of a text as [numerator, denominator], or the last number as [n, 1].
  function lastValue(s, l) {
    var fr = /(?:(\d+) )?(\d+) ?\/ ?(\d+)(?![\d/])/g, m, last = null;
    while ((m = fr.exec(s))) last = { at: m.index, end: fr.lastIndex, v: m[1] ? [Number(m[1]) * Number(m[3]) + Number(m[2]), Number(m[3])] : [Number(m[2]), Number(m[3])] };
    var nums = numbersIn(s, l);
    var n = nums.length ? nums[nums.length - 1] : null;
    if (last && (!n || n.at < last.end)) return last.v;
    return n ? [n.value, 1] : null;
  }

  function containsWords(s, words) {
    var clean = function (x) { return x.toLowerCase().replace(/[\s\u00a0]+/g, ' ').trim(); };
    // Both sides lose their punctuation the same way, so that an option such as "1, 2, 3" is found.
    var hay = ' ' + clean(s).replace(/[.,;:!?()]/g, ' ').replace(/\s+/g, ' ') + ' ';
    var needle = clean(words).replace(/[.,;:!?()]/g, ' ').replace(/\s+/g, ' ').trim();
    return needle !== '' && hay.indexOf(' ' + needle + ' ') >= 0;
  }

  // The order kind's worked solution ends on the cards in the right order, the sort kind's on each
  // group's name followed by its objects.
  function orderDisagrees(task, end, l) {
    var from = 0, words = orderOf(task).map(function (i) { return plainOf(cardText(task.items[i]), l); });
    for (var i = 0; i < words.length; i++) {
      var re = new RegExp('(^|[^\\d.,/])' + words[i].replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '(?![\\d/]|[.,]\\d)', 'g');
      re.lastIndex = from;
      var m = re.exec(end);
      if (!m) return 'the right order ' + words.join(', ') + ' but the solution ends: ' + end;
      from = m.index + m[0].length;
    }
    return null;
  }
  function sortDisagrees(task, end, l) {
    var low = end.toLowerCase(), at = task.groups.map(function () { return -1; }), from = 0;
    for (var g = 0; g < task.groups.length; g++) {
      at[g] = low.indexOf(plainOf(task.groups[g], l).toLowerCase(), from);
      if (at[g] < 0) return 'group ' + plainOf(task.groups[g], l) + ' missing from: ' + end;
      from = at[g] + 1;
    }
    for (var i = 0; i < task.items.length; i++) {
      var gi = task.items[i].group, seg = end.slice(at[gi] + plainOf(task.groups[gi], l).length, gi + 1 < at.length ? at[gi + 1] : end.length);
      if (!containsWords(seg, plainOf(task.items[i].label, l))) return plainOf(task.items[i].label, l) + ' not under ' + plainOf(task.groups[gi], l) + ': ' + end;
    }
    return null;
  }
  // The pupil's order or sorting as the summary shows it.
  function arrangedShown(task, v) {
    if (task.kind === 'order') {
      return function (l) { return v.map(function (i) { return T(cardText(task.items[i]), l); }).join(', '); };
    }
    return function (l) {
      var parts = task.groups.map(function (name, g) {
        var in_ = task.items.filter(function (x, i) { return v[i] === g; }).map(function (x) { return T(x.label, l); });
        return T(name, l) + ': ' + (in_.length ? in_.join(', ') : '\u2014');
      });
      return parts.join('; ');
    };
  }

  // null when the last step of q's solution ends on q's answer in language l, else what disagrees.
  function solutionDisagrees(q, l) {
    var task = q.input, steps = q.solution || [];
    if (!steps.length) return 'no worked solution';
    var end = plainOf(steps[steps.length - 1], l);
    var say = function (want) { return 'answer ' + want + ' but the solution ends: ' + end; };
    switch (task.kind) {
      case 'number':
      case 'numberline': {
        var v = lastValue(end, l);
        return v && Math.abs(v[0] / v[1] - task.answer) < 1e-6 ? null : say(fmt(task.answer, l));
      }
      case 'fraction': {
        var f = lastValue(end, l);
        return f && f[0] * task.answer[1] === f[1] * task.answer[0] ? null : say(task.answer.join('/'));
      }
      case 'shade': {
        var k = lastValue(end, l);
        var ok = k && (k[1] === 1 ? k[0] === task.answer : k[0] * task.parts === k[1] * task.answer);
        return ok ? null : say(task.answer + ' of ' + task.parts);
      }
      case 'choice': {
        var opt = task.options[task.answer];
        var words = plainOf(opt && typeof opt === 'object' && opt.draw ? opt.label : opt, l);
        return containsWords(end, words) ? null : say('"' + words + '"');
      }
      case 'grid': {
        var pairs = end.match(/\(\s*-?\d+\s*,\s*-?\d+\s*\)/g);
        var p = pairs ? pairs[pairs.length - 1].replace(/[()\s]/g, '') : '';
        return p === task.answer.join(',') ? null : say('(' + task.answer.join(', ') + ')');
      }
      case 'clock': {
        var h = Number(String(task.answer).split(':')[0]), mm = String(task.answer).split(':')[1];
        var ok2 = end.indexOf(h + ':' + mm) >= 0 || end.indexOf(h + '.' + mm) >= 0;
        return ok2 ? null : say(task.answer);
      }
      case 'protractor': {
        var d = lastValue(end, l);
        return d && Math.abs(d[0] / d[1] - task.answer) < 1e-6 ? null : say(fmt(task.answer, l) + '\u00b0');
      }
      case 'views': {
        var letter = (task.letters || VIEW_LETTERS)[task.answer];
        return containsWords(end, letter) ? null : say('"' + letter + '"');
      }
      case 'bars': {
        // One step per bar, each ending on the bar's height.
        if (steps.length !== task.answer.length) return 'one step per bar expected';
        for (var i = 0; i < steps.length; i++) {
          var b = lastValue(plainOf(steps[i], l), l);
          if (!b || b[0] !== task.answer[i]) return 'bar ' + i + ': ' + plainOf(steps[i], l);
        }
        return null;
      }
      case 'order': return orderDisagrees(task, end, l);
      case 'sort': return sortDisagrees(task, end, l);
      case 'tally': {
        // One step per row, each ending on the row's count.
        if (steps.length !== task.answer.length) return 'one step per row expected';
        for (var r = 0; r < steps.length; r++) {
          var c = lastValue(plainOf(steps[r], l), l);
          if (!c || c[0] !== task.answer[r]) return 'row ' + r + ': ' + plainOf(steps[r], l);
        }
        return null;
      }
      case 'compose': {
        // The last step ends on the number of pieces the arrangement uses.
        var used = lastValue(end, l);
        return used && used[0] === task.answer.length && used[1] === 1 ? null : say(task.answer.length + ' pieces');
      }
    }
    return 'unknown kind ' + task.kind;
  }

  // Every text a question shows or may show, in language l.
  function textsOf(q, l) {
    var out = [plainOf(q.text, l), plainOf(q.hint, l), plainOf(q.how, l)];
    (q.solution || []).forEach(function (s) { out.push(plainOf(s, l)); });
    var ex = q.explain || state.def.explain;
    (Array.isArray(ex) ? ex : [ex]).forEach(function (p) { out.push(plainOf(p, l)); });
    if (q.input.kind === 'choice') {
      q.input.options.forEach(function (o) { out.push(plainOf(o && typeof o === 'object' && o.draw ? o.label : o, l)); });
    }
    if (q.input.unit) out.push(plainOf(q.input.unit, l));
    if (q.input.kind === 'sort') {
      q.input.groups.forEach(function (g) { out.push(plainOf(g, l)); });
      q.input.items.forEach(function (x) { out.push(plainOf(x.label, l)); });
    }
    if (q.input.kind === 'tally') q.input.labels.forEach(function (x) { out.push(plainOf(x, l)); });
    (q.input.traps || []).forEach(function (tr) { out.push(plainOf(tr.why, l), plainOf(tr.hint, l)); });
    return out.filter(Boolean);
  }

  // Makes count questions at level n (Math.random as the caller has seeded it) without showing them, and
  // reports in language l: how many distinct tasks there were, which answers disagree with their worked
  // solutions, and which texts match the pattern bad (words of the other language, "1 apples").
  function audit(count, n, l, bad) {
    var keys = {}, distinct = 0, problems = [], badRe = bad ? new RegExp(bad, 'i') : null;
    for (var i = 0; i < count; i++) {
      R.level = n;
      var q = state.def.make(R, n);
      var key = taskKey(q);
      if (!keys[key]) { keys[key] = true; distinct++; }
      var why = solutionDisagrees(q, l);
      if (why) problems.push(why);
      if (badRe) {
        textsOf(q, l).forEach(function (s) {
          var m = badRe.exec(s);
          if (m) problems.push('"' + m[0] + '" in: ' + s);
        });
      }
      if (problems.length > 8) break;
    }
    return { distinct: distinct, problems: problems };
  }

  // ---------- page state ----------

  var nodes = {};
  var defs = {};
  var RIGHT = [t('Benar! Hebat!', 'Correct! Great job!'), t('Benar! Kerja bagus!', 'Correct! Well done!'),
    t('Tepat sekali!', 'Exactly right!')];
  var cheers = { shown: 0, sounds: 0 };
  var audio = null;
  var muted = false;
  var fittedTo = '';

  function markDirty() {
    if (state.fb && state.fb.kind === 'empty') { state.fb = null; renderFeedback(); }
  }

  function lastQuestion() { return round.index + 1 >= round.size; }

  function stars() {
    var share = round.score / round.size;
    return share >= 0.9 ? 3 : share >= 0.6 ? 2 : share >= 0.3 ? 1 : 0;
  }

  function setLabels() {
    nodes.chooseans.innerHTML = label(0);
    nodes.check.innerHTML = label(1);
    nodes.jawaban.innerHTML = label(6);
    nodes.next.textContent = label(lastQuestion() ? 10 : 2);
    nodes.mute.setAttribute('aria-label', label(14));
    nodes.mute.title = label(14);
    nodes.mute.setAttribute('aria-pressed', muted ? 'true' : 'false');
  }

  function renderBar() {
    document.title = T(state.def.title);
    document.documentElement.lang = lang();
    nodes.counter.textContent = round.done ? label(12) : T(t(LABELS.id[9], LABELS.en[9], { i: round.index + 1, n: round.size }));
    nodes.score.textContent = label(5) + ': ' + round.score;
    renderLevel();
  }

  function renderInstructions() {
    nodes.divI.innerHTML = '';
    nodes.divI.hidden = round.done;
    if (round.done) return;
    var kind = state.q.input.kind;
    // Young pupils get one short instruction: the question's own, else the activity's, else the kind's.
    if (state.def.intro && !youngPupils()) rich(el('p', '', nodes.divI), state.def.intro);
    var row = el('div', 'how-row', nodes.divI);
    howPicture(row, kind);
    rich(el('p', 'how', row), state.q.how || (youngPupils() && state.def.intro) || KIND_INSTRUCTIONS[kind]);
    if (!state.q.how && kind === 'fraction' && state.q.input.mixed !== false) {
      rich(el('p', 'how', nodes.divI), t('Pecahan campuran: tulis bilangan bulatnya di kotak kiri.', 'A mixed number: write its whole number in the box on the left.'));
    }
    var keys = el('p', 'keys', nodes.divI);
    keys.setAttribute('aria-hidden', 'true');
    rich(keys, KIND_KEYS[kind]);
  }

  function renderQuestion() {
    nodes.divQ.innerHTML = '';
    if (round.done) { renderSummary(); return; }
    rich(el('p', 'qtext', nodes.divQ), state.q.text);
    if (state.q.visual) {
      var box = el('div', 'qvisual', nodes.divQ);
      state.q.visual(box);
    }
    // The hint's place is kept from the start, so that showing it after a check moves nothing.
    if (state.q.hint) {
      var hint = el('div', 'hint pending', nodes.divQ);
      rich(el('span', 'hint-label', hint), label(3) + ': ');
      rich(hint, state.q.hint);
    }
  }

  // The end of a round takes the place of the question, inside #divQ, so that the bridge translates it too.
  function renderSummary() {
    var box = el('div', 'summary', nodes.divQ);
    el('p', 'summary-title', box, label(12));
    var row = svgBox(box, 420, 130, 'stars', 1);
    row.setAttribute('aria-label', stars() + ' / 3');
    for (var i = 0; i < 3; i++) {
      var g = svg('g', { transform: 'translate(' + (70 + i * 140) + ',68) scale(1.45)', class: i < stars() ? 'star on' : 'star' }, row);
      svg('path', { d: 'M0 -38 L11 -12 L38 -12 L16 6 L24 34 L0 18 L-24 34 L-16 6 L-38 -12 L-11 -12Z' }, g);
      g.style.animationDelay = (i * 0.25) + 's';
    }
    el('p', 'summary-score', box, T(t(LABELS.id[13], LABELS.en[13], { s: round.score, n: round.size })));
    renderMissed(box);
    var row = el('div', 'summary-buttons', box);
    var again = el('button', 'again', row, label(11));
    again.type = 'button';
    again.id = 'again';
    again.addEventListener('click', startRound);
    renderNextActivity(row);
  }

  function renderFeedback() {
    var f = state.fb, box = nodes.feedback;
    announceHint(f);
    box.innerHTML = '';
    box.className = 'feedback';
    box.style.minHeight = box.style.maxHeight = box.style.overflow = box.style.fontSize = '';
    // The room the layout keeps for the feedback: a verdict longer than it (a kind's own reason and a
    // known mistake's together) is made smaller to fit, so that nothing below it moves.
    var room = box.getBoundingClientRect().height;
    var hint = nodes.divQ.querySelector('.hint');
    if (hint) hint.classList.toggle('pending', !(f && f.kind === 'wrong'));
    if (!f) return;
    if (f.kind === 'right') {
      box.classList.add('right');
      rich(el('strong', '', box), RIGHT[f.phrase]);
    } else if (f.kind === 'wrong') {
      box.classList.add('wrong');
      rich(el('strong', '', box), f.why || (f.tries > 1 ? t('Belum tepat, coba sekali lagi.', 'Not yet right, try once more.')
        : t('Belum tepat. Coba lagi!', 'Not quite. Try again!')));
      // The hint goes with the question, where there is room beside or above the answer (and where the
      // bridge translates it); the verdict stays at the answer.
      // A known mistake's own hint takes the place of the question's, in the place kept for it; a
      // question without one has it under the verdict, in the room the feedback keeps.
      if (f.hint && hint) {
        var kept = hint.getBoundingClientRect().height;
        hint.innerHTML = '';
        rich(el('span', 'hint-label', hint), label(3) + ': ');
        rich(hint, f.hint);
        shrinkInto(hint, kept);
      } else if (f.hint) {
        var own = el('span', 'hint', box);
        rich(el('span', 'hint-label', own), label(3) + ': ');
        rich(own, f.hint);
      }
      shrinkInto(box, room);
    } else if (f.kind === 'empty') {
      box.classList.add('empty');
      rich(box, t('Isi jawabanmu dulu, ya.', 'Please give your answer first.'));
    } else if (f.kind === 'nonumber') {
      box.classList.add('empty');
      rich(box, t('Tulis angkanya saja, misalnya 12.', 'Type just the number, for example 12.'));
    }
  }

  // Makes a text that came after the page was fitted smaller until it fits the height its box had, so
  // that nothing below it moves.
  function shrinkInto(node, height) {
    if (!(height > 0)) return;
    // The height is held both ways: a smaller font must not shrink a box whose least height is in em.
    node.style.minHeight = node.style.maxHeight = height + 'px';
    node.style.overflow = 'hidden';
    for (var size = 0.95; size > 0.5 && node.scrollHeight > height + 1; size -= 0.05) node.style.fontSize = size + 'em';
  }

  function renderSolution() {
    var S = nodes.divS, E = nodes.divE;
    S.innerHTML = '';
    E.innerHTML = '';
    S.hidden = E.hidden = !state.solution || round.done;
    if (nodes.solutionBox) nodes.solutionBox.hidden = S.hidden || !solutionOpen;
    if (S.hidden) return;
    el('h2', '', S, label(7));
    var ol = el('ol', 'steps', S);
    (state.q.solution || []).forEach(function (step) { rich(el('li', '', ol), step); });
    el('h2', '', E, label(8));
    var ex = state.q.explain || state.def.explain;
    (Array.isArray(ex) ? ex : [ex]).forEach(function (p) { if (p) rich(el('p', '', E), p); });
    if (solutionOpen) fitSolution();
  }

  function refreshTexts() {
    document.documentElement.lang = lang();
    nodes.answerBox.hidden = round.done;
    setLabels();
    renderBar();
    renderInstructions();
    renderQuestion();
    if (!round.done) state.input.render();
    renderFeedback();
    renderSolution();
    fit();
  }

  // ---------- fitting the window ----------
  // The question, the answer control, the buttons and the feedback must be in view without scrolling on
  // every classroom screen. The text size follows the window; the drawings take the size that is left:
  // the largest scale at which nothing overflows, tried with the question beside the answer (in three
  // proportions) and above it. The solution below the page may scroll.

  var LAYOUTS = ['split', 'split ask-wide', 'split answer-wide', 'stack'];

  function overflowing() {
    var boxes = [nodes.stage, nodes.ask, nodes.answerBox];
    for (var i = 0; i < boxes.length; i++) {
      var b = boxes[i];
      // No pixel to spare: a column whose content is a pixel too tall would get a scroll bar.
      if (b.scrollHeight > b.clientHeight || b.scrollWidth > b.clientWidth) return true;
    }
    return false;
  }

  function scaleDrawings(list, f) {
    list.forEach(function (s) { s.style.width = Math.max(16, Number(s.getAttribute('data-w')) * f) + 'px'; });
  }

  // The largest drawing scale in [0.15, 1.6] at which nothing overflows; -1 when even the smallest does.
  function bestScale(list) {
    var lo = 0.15, hi = 1.6;
    scaleDrawings(list, hi);
    if (!overflowing()) return hi;
    scaleDrawings(list, lo);
    if (overflowing()) return -1;
    for (var i = 0; i < 6; i++) {
      var mid = (lo + hi) / 2;
      scaleDrawings(list, mid);
      if (overflowing()) hi = mid; else lo = mid;
    }
    return lo;
  }

  // Applies scale f, a little smaller while something still overflows: drawings that wrap in a row can
  // make the overflow jump back and forth around the scale the search found. Gives the scale that
  // fits, or -1.
  function settle(list, f) {
    for (var i = 0; i < 12; i++) {
      scaleDrawings(list, f);
      if (!overflowing()) return f;
      if (f <= 0.15) break;
      f = Math.max(0.15, f * 0.93);
    }
    return -1;
  }

  // The best layout at one text size: the one that leaves the drawings largest.
  function bestLayout(list, size) {
    document.documentElement.style.fontSize = size + 'px';
    var best = null;
    // A question may ask for one layout, e.g. to put two strips to compare one above the other.
    (round.done ? ['stack done'] : state.q.layout ? [state.q.layout] : LAYOUTS).forEach(function (layout) {
      nodes.stage.className = layout;
      var f = bestScale(list);
      if (!best || f > best.f + 0.01) best = { layout: layout, f: f, size: size };
    });
    return best;
  }

  var lastFit = null;

  // keepLayout: only the feedback changed, so the text size and layout stay unless the drawings would
  // have to shrink to less than two thirds; that keeps a check quick and the page from jumping.
  // Scroll bars would come and go while sizes are tried, and a column that has one wraps its content
  // narrower and keeps overflowing: while fitting, the columns have none, and afterwards only when
  // nothing fits ("crowded"). A fraction of a pixel too much is then cut off, not scrolled.
  function fit(keepLayout) {
    if (!nodes.page || !state.def) return;
    nodes.page.classList.add('fitting');
    try {
      fitNow(keepLayout);
      nodes.page.classList.toggle('crowded', overflowing());
    } finally {
      nodes.page.classList.remove('fitting');
    }
  }

  function fitNow(keepLayout) {
    var W = window.innerWidth, H = window.innerHeight;
    if (!W || !H) return;
    // The host zooms the body: the page then has W / z by H / z of its own pixels to fill, and shows
    // everything on it z times as large, still without scrolling.
    var z = zoomFactor();
    nodes.page.style.height = H / z + 'px';
    var list = Array.prototype.slice.call(nodes.page.querySelectorAll('svg.visual'));
    var at = W + 'x' + H + '@' + z;
    if (keepLayout && lastFit && lastFit.at === at && lastFit.f > 0) {
      // Only the feedback, the hint or the solution changed: nothing moves unless something no longer fits.
      if (!overflowing() || settle(list, lastFit.applied) > 0) return;
    }
    var reopen = solutionOpen;
    if (reopen) closeSolution();
    // The smallest text is 14 pixels as it shows, whatever the zoom.
    var least = 14 / Math.max(1, z);
    var size = Math.max(least, Math.min(26, W / 46, H / 22));
    var best = bestLayout(list, size);
    // Smaller text only when nothing fits, or when it lets drawings below half their natural size grow
    // by a quarter or more; otherwise the text stays as large as the window allows. Zoomed in, the
    // text is what was asked to grow: it gives way only when nothing fits.
    while ((z > 1 ? best.f <= 0 : best.f < 0.5) && best.size > least) {
      var smaller = bestLayout(list, Math.max(least, best.size - 3));
      if (best.f > 0 && smaller.f < best.f * 1.25) break;
      best = smaller;
    }
    var maxSize = Math.min(W / 28, H / 16) / z;
    var base = best;
    best = grown(list, base, maxSize);
    // A layout that leaves the window's lower part empty gives way to another that fills more of it.
    if (best.share < 0.75 && !round.done && !state.q.layout) {
      LAYOUTS.forEach(function (layout) {
        if (layout === base.layout) return;
        document.documentElement.style.fontSize = base.size + 'px';
        nodes.stage.className = layout;
        var f = bestScale(list);
        if (f <= 0) return;
        var other = grown(list, { layout: layout, f: f, size: base.size }, maxSize);
        if (other.share > best.share + 0.02) best = other;
      });
    }
    nodes.stage.className = best.layout;
    document.documentElement.style.fontSize = best.size + 'px';
    var applied = settle(list, best.f > 0 ? best.f : 0.15);
    fittedTo = W + 'x' + H;
    lastFit = { at: at, f: best.f, applied: applied > 0 ? applied : 0.15 };
    if (reopen) openSolution();
  }

  var fitPending = false;
  function fitSoon() {
    if (fitPending) return;
    fitPending = true;
    window.requestAnimationFrame(function () { fitPending = false; fit(); });
  }

  // ---------- celebration ----------

  // A short rising chime made here, so that the page needs no sound file.
  function chime() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!audio) audio = new Context();
    if (audio.state === 'suspended') audio.resume();
    var t0 = audio.currentTime + 0.02;
    [523.25, 659.25, 783.99].forEach(function (hz, i) {
      var o = audio.createOscillator(), g = audio.createGain(), at = t0 + i * 0.09;
      o.type = 'triangle';
      o.frequency.value = hz;
      g.gain.setValueAtTime(0.0001, at);
      g.gain.exponentialRampToValueAtTime(0.2, at + 0.02);
      g.gain.exponentialRampToValueAtTime(0.0001, at + 0.28);
      o.connect(g);
      g.connect(audio.destination);
      o.start(at);
      o.stop(at + 0.3);
    });
    cheers.sounds++;
  }

  function celebrate(target) {
    cheers.shown++;
    var burst = el('div', 'burst', burstLayer());
    var at = centreOf(target);
    burst.style.left = at[0] + 'px';
    burst.style.top = at[1] + 'px';
    burst.setAttribute('aria-hidden', 'true');
    for (var i = 0; i < 10; i++) {
      var spark = el('span', 'spark', burst);
      spark.style.setProperty('--a', (i * 36) + 'deg');
      spark.style.animationDelay = (i % 3) * 0.05 + 's';
    }
    window.setTimeout(function () { if (burst.parentNode) burst.parentNode.removeChild(burst); }, 1300);
    if (!muted) chime();
  }

  function setMuted(value) {
    muted = value;
    nodes.mute.classList.toggle('muted', muted);
    nodes.mute.setAttribute('aria-pressed', muted ? 'true' : 'false');
    // The choice holds for every activity; a page without storage keeps it for its own life only.
    try { window.localStorage.setItem('numbara.muted', muted ? '1' : '0'); } catch (e) { return; }
  }

  function storedMuted() {
    try { return window.localStorage.getItem('numbara.muted') === '1'; } catch (e) { return false; }
  }

  // ---------- questions and the round ----------

  function focusControl() {
    // Options are not focused: Enter would then pick the first one instead of checking.
    if (state.input.focus) state.input.focus();
    else nodes.inputArea.focus({ preventScroll: true });
  }

  function newQuestion() {
    var q = makeFresh(level.now, round.seen);
    var k = KINDS[q.input.kind];
    if (!k) throw new Error('unknown interaction kind ' + q.input.kind);
    state.q = q;
    state.fb = null;
    state.solution = false;
    state.tries = 0;
    state.scored = false;
    state.revealed = false;
    state.input = k(q.input, nodes.inputArea);
    state.askedAt = Date.now();
    nodes.next.classList.remove('pulse');
    closeSolution();
    refreshTexts();
    window.scrollTo(0, 0);
    quietly(focusControl);
    announce('question');
  }

  function startRound() {
    round.size = state.def.round || 10;
    round.index = 0;
    round.score = 0;
    round.done = false;
    round.seen = {};
    round.answers = [];
    round.started = Date.now();
    missed = [];
    newQuestion();
  }

  function nextQuestion() {
    if (round.done) return;
    if (lastQuestion()) { finishRound(); return; }
    round.index++;
    newQuestion();
  }

  function finishRound() {
    round.done = true;
    state.fb = null;
    // The host keeps each activity's best round: it hears of every finished one through this event.
    var detail = { score: round.score, questions: round.size, started: round.started, ended: Date.now(),
      answers: round.answers.slice() };
    var level = levelNow();
    if (level !== undefined) detail.level = level;
    try {
      document.dispatchEvent(new CustomEvent('numbara:round', { detail: detail }));
    } catch (e) { /* a page without CustomEvent reports nothing */ }
    closeSolution();
    refreshTexts();
    window.scrollTo(0, 0);
    var again = document.getElementById('again');
    if (again) quietly(function () { again.focus({ preventScroll: true }); });
    if (stars() > 0) celebrate(nodes.divQ.querySelector('.summary'));
    announce('summary');
  }

  function showFeedback() {
    if (nodes.feedback.scrollIntoView) nodes.feedback.scrollIntoView({ block: 'nearest' });
  }

  function judgeValue(v) {
    var q = state.q;
    if (round.done) return false;
    if (v === null || v === undefined || (state.input.isEmpty && state.input.isEmpty())) {
      state.fb = { kind: state.input.unreadable && state.input.unreadable() ? 'nonumber' : 'empty' };
      renderFeedback();
      fit(true);
      showFeedback();
      announce('feedback');
      return false;
    }
    var ok = state.input.judge(v);
    // Only the first check of a question counts, and an answer that was shown before it counts nothing.
    if (!state.scored) {
      state.scored = true;
      keepFirstAnswer(v, ok && !state.revealed);
      if (ok && !state.revealed) round.score++;
      if (!state.revealed) countForLevel(ok);
      if (!ok || state.revealed) keepMissed(v);
    }
    if (ok) {
      state.fb = { kind: 'right', phrase: Math.floor(Math.random() * RIGHT.length) };
      state.solution = true;
      nodes.next.classList.add('pulse');
    } else {
      state.tries++;
      // What the kind itself says (which bar is wrong, a zero denominator) comes first; a known mistake
      // adds its own words and hint.
      var known = state.input.whyWrong ? state.input.whyWrong(v) : null;
      var slip = mistakeOf(q, v);
      var why = known && slip && slip.why ? [known, slip.why] : known || (slip && slip.why) || null;
      state.fb = { kind: 'wrong', tries: state.tries, why: why, hint: slip && slip.hint };
    }
    if (state.input.mark) state.input.mark(v, ok);
    renderBar();
    renderFeedback();
    renderSolution();
    if (ok) openSolution();
    fit(true);
    showFeedback();
    if (ok) celebrate(nodes.feedback);
    if (q.after) q.after(ok);
    announce('feedback');
    return ok;
  }

  function check() { return judgeValue(state.input.get()); }

  function reveal() {
    if (round.done) return;
    if (!state.scored) state.revealed = true;
    state.solution = true;
    if (state.input.reveal) state.input.reveal();
    renderSolution();
    openSolution();
    fit(true);
    announce('solution');
  }

  function onKey(ev) {
    if (ev.defaultPrevented || ev.ctrlKey || ev.altKey || ev.metaKey || round.done) return;
    var target = ev.target || document.body;
    var tag = target.tagName;
    if (ev.key === 'Enter') {
      // A focused button does its own job on Enter (an option, "show answer", "next").
      if (tag === 'BUTTON' || tag === 'SELECT') return;
      ev.preventDefault();
      check();
      return;
    }
    if ((ev.key === 'n' || ev.key === 'N') && tag !== 'SELECT') {
      ev.preventDefault();
      nextQuestion();
      return;
    }
    if (tag === 'INPUT' || tag === 'SELECT') return;
    if (/^[1-9]$/.test(ev.key) && state.input.pick) {
      if (state.input.pick(Number(ev.key) - 1)) ev.preventDefault();
      return;
    }
    // Arrow keys pressed while nothing in particular has the focus move the drawing's marker or hands.
    var loose = target === document.body || target === document.documentElement || target === nodes.inputArea;
    if (loose && state.input.key) state.input.key(ev);
  }

  var SPEAKER = 'M3 9v6h4l5 5V4L7 9H3z';
  function buildMute() {
    nodes.mute.innerHTML = '';
    var s = svg('svg', { viewBox: '0 0 24 24', width: 22, height: 22, 'aria-hidden': 'true' }, nodes.mute);
    svg('path', { d: SPEAKER, fill: 'currentColor' }, s);
    svg('path', { d: 'M15.5 8.5a5 5 0 0 1 0 7M18 6a8.5 8.5 0 0 1 0 12', class: 'waves', fill: 'none', stroke: 'currentColor', 'stroke-width': 2, 'stroke-linecap': 'round' }, s);
    svg('path', { d: 'M15 9l6 6M21 9l-6 6', class: 'cross', fill: 'none', stroke: 'currentColor', 'stroke-width': 2, 'stroke-linecap': 'round' }, s);
    nodes.mute.addEventListener('click', function () { setMuted(!muted); });
  }

  function start(id) {
    var def = defs[id];
    if (!def) throw new Error('no activity ' + id);
    state.def = def;
    state.id = id;
    loadLevel();
    pageId = String(id);
    ['page', 'stage', 'ask', 'answerBox', 'counter', 'score', 'mute', 'divI', 'divQ', 'divS', 'divE', 'chooseans',
      'check', 'jawaban', 'next', 'feedback', 'inputArea']
      .forEach(function (n) { nodes[n] = document.getElementById(n); });
    nodes.inputArea.setAttribute('tabindex', '-1');
    buildSolutionBox();
    listenForControls();
    makeLiveRegions();
    buildMute();
    setMuted(storedMuted());
    nodes.check.addEventListener('click', check);
    nodes.jawaban.addEventListener('click', reveal);
    nodes.next.addEventListener('click', nextQuestion);
    document.addEventListener('keydown', onKey);
    window.addEventListener('resize', fitSoon);
    // The translation bridge rewrites texts in place, and a translation has another length. The page's own
    // renders replace nodes instead, so they do not trigger this.
    if (window.MutationObserver) new MutationObserver(fitSoon).observe(nodes.stage, { characterData: true, subtree: true });
    // The host's zoom steps set the body's zoom: the page fits itself to the new size.
    if (window.MutationObserver) new MutationObserver(fitSoon).observe(document.body, { attributes: true, attributeFilter: ['style'] });
    // KaTeX's fonts arrive after the first layout (and a new symbol may need one more), changing the
    // size of every formula.
    if (document.fonts && document.fonts.addEventListener) document.fonts.addEventListener('loadingdone', fitSoon);
    startRound();
  }

  // ---------- the whole window ----------

  function zoomFactor() {
    var z = parseFloat(document.body && document.body.style.zoom);
    return z > 0 ? z : 1;
  }

  // Text and drawings grow together, by one factor, for as long as everything still fits and the text
  // stays below maxSize; a large screen is then filled instead of showing a small page in its top part.
  function grow(list, best, maxSize) {
    if (best.f <= 0 || maxSize <= best.size * 1.02) return best;
    var lo = 1, hi = maxSize / best.size;
    function fits(g) {
      document.documentElement.style.fontSize = best.size * g + 'px';
      scaleDrawings(list, best.f * g);
      return !overflowing();
    }
    if (fits(hi)) {
      lo = hi;
    } else {
      for (var i = 0; i < 6; i++) {
        var mid = (lo + hi) / 2;
        if (fits(mid)) lo = mid; else hi = mid;
      }
    }
    return { layout: best.layout, f: best.f * lo, size: best.size * lo };
  }

  // best grown as far as the window allows, with the share of the page's height it then covers.
  function grown(list, best, maxSize) {
    document.documentElement.style.fontSize = best.size + 'px';
    nodes.stage.className = best.layout;
    // Growth starts from the drawings' natural size beside the text, so that a large window enlarges
    // both rather than only the drawing.
    var out = grow(list, { layout: best.layout, f: Math.min(best.f, 1), size: best.size }, maxSize);
    document.documentElement.style.fontSize = out.size + 'px';
    // Where the text has stopped growing (a long line, the window's width), drawings take what is left.
    if (out.f > 0) out.f = largerScale(list, out.f, out.f * 2.5);
    scaleDrawings(list, out.f > 0 ? out.f : 0.15);
    out.share = usedShare();
    return out;
  }

  // The share of the page's height that the question and the answer controls cover (columns side by
  // side count once).
  function usedShare() {
    var page = nodes.page.getBoundingClientRect();
    var spans = [nodes.divI, nodes.divQ, nodes.inputArea, nodes.feedback, nodes.check.parentNode].map(function (e) {
      var r = e.getBoundingClientRect();
      return [Math.max(page.top, r.top), Math.min(page.bottom, r.bottom)];
    }).filter(function (p) { return p[1] > p[0]; }).sort(function (a, b) { return a[0] - b[0]; });
    var covered = 0, end = -Infinity;
    spans.forEach(function (p) {
      if (p[1] <= end) return;
      covered += p[1] - Math.max(p[0], end);
      end = p[1];
    });
    return page.height > 0 ? covered / page.height : 1;
  }

  // The largest drawing scale between lo (which fits) and hi at which nothing overflows.
  function largerScale(list, lo, hi) {
    if (!list.length) return lo;
    scaleDrawings(list, hi);
    if (!overflowing()) return hi;
    for (var i = 0; i < 6; i++) {
      var mid = (lo + hi) / 2;
      scaleDrawings(list, mid);
      if (overflowing()) hi = mid; else lo = mid;
    }
    return lo;
  }

  // The solution's text shrinks until all of it is in view, down to 14 pixels as it shows.
  function fitSolution() {
    var box = nodes.solutionBox;
    box.style.fontSize = '';
    var shown = parseFloat(getComputedStyle(box).fontSize) * zoomFactor();
    for (var k = 0.92; box.scrollHeight > box.clientHeight && shown * k >= 14; k *= 0.92) box.style.fontSize = k + 'em';
  }

  // The worked solution and the explanation take the place of the answer controls, at their size, so
  // that they are in view at once while the feedback and the buttons stay where they were.
  var solutionOpen = false;

  function buildSolutionBox() {
    var box = el('div', '');
    box.id = 'solutionBox';
    box.hidden = true;
    nodes.answerBox.insertBefore(box, nodes.feedback);
    var close = el('button', 'close-solution', box);
    close.type = 'button';
    close.id = 'closeSolution';
    close.addEventListener('click', function () {
      closeSolution();
      quietly(focusControl);
    });
    box.appendChild(nodes.divS);
    box.appendChild(nodes.divE);
    nodes.solutionBox = box;
    nodes.closeSolution = close;
  }

  function openSolution() {
    if (!nodes.solutionBox || round.done) return;
    if (!solutionOpen) {
      var top = nodes.chooseans.offsetTop, bottom = nodes.inputArea.offsetTop + nodes.inputArea.offsetHeight;
      nodes.solutionBox.style.height = Math.max(80, bottom - top) + 'px';
      solutionOpen = true;
    }
    nodes.answerBox.classList.add('solved');
    nodes.solutionBox.hidden = !state.solution;
    // The offsets it was sized from are whole pixels: a box a pixel taller than the controls it replaces
    // would make the column overflow.
    var over = nodes.answerBox.scrollHeight - nodes.answerBox.clientHeight;
    if (over > 0 && over <= 2 && !nodes.solutionBox.hidden) nodes.solutionBox.style.height = (parseFloat(nodes.solutionBox.style.height) - over) + 'px';
    nodes.closeSolution.textContent = T(t('Tutup', 'Close'));
    if (state.solution) fitSolution();
    nodes.solutionBox.scrollTop = 0;
  }

  function closeSolution() {
    solutionOpen = false;
    if (!nodes.solutionBox) return;
    nodes.answerBox.classList.remove('solved');
    nodes.solutionBox.hidden = true;
    nodes.solutionBox.style.height = '';
  }

  // Sparks fly in a layer over the whole page, so that they never make a column overflow.
  function burstLayer() {
    if (!nodes.bursts) {
      nodes.bursts = el('div', 'bursts', nodes.page);
      nodes.bursts.setAttribute('aria-hidden', 'true');
    }
    return nodes.bursts;
  }

  // The centre of target in the page's own pixels (before the body's zoom).
  function centreOf(target) {
    var x = target.offsetWidth / 2, y = target.offsetHeight / 2;
    for (var e = target; e && e !== nodes.page; e = e.offsetParent) {
      x += e.offsetLeft - (e.offsetParent && e.offsetParent !== nodes.page ? e.offsetParent.scrollLeft : 0);
      y += e.offsetTop - (e.offsetParent && e.offsetParent !== nodes.page ? e.offsetParent.scrollTop : 0);
    }
    return [x, y];
  }

  // ---------- instructions for young pupils ----------

  var pageId = '';

  // Grades 1 and 2 (ids "MA1..." and "MA2..."): one instruction of a few words.
  function youngPupils() { return /^M[A-C][12]/i.test(pageId); }

  // A small picture of what to do, beside the instruction.
  var HOW_PICTURES = {
    choice: [['rect', { x: 3, y: 8, width: 15, height: 12, rx: 3, fill: '#e3f0ff', stroke: '#1f6fc5', 'stroke-width': 2 }],
      ['rect', { x: 22, y: 8, width: 15, height: 12, rx: 3, fill: '#e3f6ea', stroke: '#1e8a4c', 'stroke-width': 2 }],
      ['path', { d: 'M27 16 l0 16 l4 -4 l3 7 l3 -1.5 l-3 -7 l5.5 0 z', fill: '#1d2733' }]],
    number: [['rect', { x: 4, y: 4, width: 32, height: 14, rx: 3, fill: '#fff', stroke: '#9fb3c8', 'stroke-width': 2 }],
      ['text', { x: 20, y: 15, 'font-size': 11, 'text-anchor': 'middle', fill: '#1d2733' }, '12'],
      ['rect', { x: 4, y: 22, width: 9, height: 7, rx: 2, fill: '#c5d2e0' }], ['rect', { x: 15.5, y: 22, width: 9, height: 7, rx: 2, fill: '#c5d2e0' }],
      ['rect', { x: 27, y: 22, width: 9, height: 7, rx: 2, fill: '#c5d2e0' }], ['rect', { x: 4, y: 31, width: 9, height: 7, rx: 2, fill: '#c5d2e0' }],
      ['rect', { x: 15.5, y: 31, width: 9, height: 7, rx: 2, fill: '#c5d2e0' }], ['rect', { x: 27, y: 31, width: 9, height: 7, rx: 2, fill: '#c5d2e0' }]],
    fraction: [['rect', { x: 12, y: 3, width: 16, height: 13, rx: 3, fill: '#fff', stroke: '#9fb3c8', 'stroke-width': 2 }],
      ['rect', { x: 10, y: 19, width: 20, height: 3, fill: '#1d2733' }],
      ['rect', { x: 12, y: 25, width: 16, height: 13, rx: 3, fill: '#fff', stroke: '#9fb3c8', 'stroke-width': 2 }]],
    numberline: [['line', { x1: 2, y1: 28, x2: 38, y2: 28, stroke: '#334', 'stroke-width': 2.5 }],
      ['line', { x1: 8, y1: 24, x2: 8, y2: 32, stroke: '#334', 'stroke-width': 2 }], ['line', { x1: 20, y1: 24, x2: 20, y2: 32, stroke: '#334', 'stroke-width': 2 }],
      ['line', { x1: 32, y1: 24, x2: 32, y2: 32, stroke: '#334', 'stroke-width': 2 }], ['path', { d: 'M20 25 l-6 -12 h12 z', fill: '#e5533d' }]],
    shade: [['rect', { x: 4, y: 10, width: 16, height: 20, fill: '#f39c12', stroke: '#334', 'stroke-width': 2 }],
      ['rect', { x: 20, y: 10, width: 16, height: 20, fill: '#fff', stroke: '#334', 'stroke-width': 2 }]],
    grid: [['path', { d: 'M6 6 V34 H34 M6 20 H34 M20 6 V34', stroke: '#9bb', 'stroke-width': 2, fill: 'none' }],
      ['circle', { cx: 20, cy: 20, r: 5, fill: '#e5533d' }]],
    clock: [['circle', { cx: 20, cy: 20, r: 16, fill: '#fffdf5', stroke: '#334', 'stroke-width': 3 }],
      ['line', { x1: 20, y1: 20, x2: 20, y2: 8, stroke: '#e5533d', 'stroke-width': 2.5, 'stroke-linecap': 'round' }],
      ['line', { x1: 20, y1: 20, x2: 28, y2: 20, stroke: '#1f4e79', 'stroke-width': 3.5, 'stroke-linecap': 'round' }]],
    bars: [['line', { x1: 4, y1: 36, x2: 36, y2: 36, stroke: '#334', 'stroke-width': 2 }],
      ['rect', { x: 8, y: 18, width: 7, height: 18, fill: '#3b8fd9' }], ['rect', { x: 25, y: 8, width: 7, height: 28, fill: '#3b8fd9' }],
      ['path', { d: 'M28.5 2 l-4 4 h8 z', fill: '#e5533d' }]],
    protractor: [['path', { d: 'M4 30 A16 16 0 0 1 36 30 Z', fill: '#cfe6ff', stroke: '#1f6fc5', 'stroke-width': 2 }],
      ['line', { x1: 20, y1: 30, x2: 38, y2: 30, stroke: '#334', 'stroke-width': 2.5 }],
      ['line', { x1: 20, y1: 30, x2: 31, y2: 12, stroke: '#334', 'stroke-width': 2.5 }]],
    views: [['path', { d: 'M6 14 L16 9 L26 14 L16 19 Z', fill: '#e3f0ff', stroke: '#334', 'stroke-width': 1.5 }],
      ['path', { d: 'M6 14 V26 L16 31 V19 Z', fill: '#7fb3e6', stroke: '#334', 'stroke-width': 1.5 }],
      ['path', { d: 'M26 14 V26 L16 31 V19 Z', fill: '#3f78b5', stroke: '#334', 'stroke-width': 1.5 }],
      ['rect', { x: 29, y: 22, width: 9, height: 9, fill: '#4f9de0', stroke: '#334', 'stroke-width': 1.5 }]]
  };

  HOW_PICTURES.order = [['rect', { x: 2, y: 12, width: 10, height: 16, rx: 2, fill: '#fff', stroke: '#3b8fd9', 'stroke-width': 2 }],
    ['rect', { x: 15, y: 12, width: 10, height: 16, rx: 2, fill: '#fff', stroke: '#3b8fd9', 'stroke-width': 2 }],
    ['rect', { x: 28, y: 8, width: 10, height: 16, rx: 2, fill: '#ffe9b3', stroke: '#f39c12', 'stroke-width': 2 }],
    ['path', { d: 'M30 34 h-14 l3 -3 M16 34 l3 3', stroke: '#1d2733', 'stroke-width': 2, fill: 'none' }]];
  HOW_PICTURES.sort = [['rect', { x: 2, y: 20, width: 16, height: 16, rx: 3, fill: '#fff', stroke: '#3b8fd9', 'stroke-width': 2 }],
    ['rect', { x: 22, y: 20, width: 16, height: 16, rx: 3, fill: '#fff', stroke: '#3b8fd9', 'stroke-width': 2 }],
    ['circle', { cx: 10, cy: 29, r: 4, fill: '#e53935' }], ['rect', { x: 26, y: 25, width: 8, height: 8, fill: '#43a047' }],
    ['circle', { cx: 20, cy: 8, r: 5, fill: '#e53935' }], ['path', { d: 'M16 12 l-5 5', stroke: '#1d2733', 'stroke-width': 2 }]];
  HOW_PICTURES.compose = [['path', { d: 'M4 36 V12 H24 V36 Z', fill: '#fff3d6', stroke: '#1d2733', 'stroke-width': 2, 'stroke-dasharray': '4 2' }],
    ['path', { d: 'M4 36 V24 H14 V36 Z', fill: '#42a5f5', stroke: '#263238', 'stroke-width': 1.5 }],
    ['path', { d: 'M27 4 L37 4 L27 14 Z', fill: '#ef5350', stroke: '#263238', 'stroke-width': 1.5 }],
    ['path', { d: 'M30 16 Q24 20 20 26', stroke: '#1d2733', 'stroke-width': 2, fill: 'none' }], ['path', { d: 'M17 24 l4 4 l2 -6 z', fill: '#1d2733' }]];
  HOW_PICTURES.tally = [['line', { x1: 6, y1: 8, x2: 6, y2: 32, stroke: '#263238', 'stroke-width': 3 }], ['line', { x1: 12, y1: 8, x2: 12, y2: 32, stroke: '#263238', 'stroke-width': 3 }],
    ['line', { x1: 18, y1: 8, x2: 18, y2: 32, stroke: '#263238', 'stroke-width': 3 }], ['line', { x1: 24, y1: 8, x2: 24, y2: 32, stroke: '#263238', 'stroke-width': 3 }],
    ['line', { x1: 2, y1: 28, x2: 28, y2: 12, stroke: '#c62828', 'stroke-width': 3 }], ['text', { x: 34, y: 24, 'font-size': 14, 'text-anchor': 'middle', fill: '#1e8a4c', 'font-weight': 'bold' }, '+']];

  function howPicture(parent, kind) {
    var parts = HOW_PICTURES[kind];
    if (!parts) return;
    var s = svg('svg', { viewBox: '0 0 40 40', class: 'how-picture', 'aria-hidden': 'true' }, parent);
    parts.forEach(function (p) {
      var e = svg(p[0], p[1], s);
      if (p[2]) e.textContent = p[2];
    });
  }

  // ---------- speaking ----------
  // The page says what is to be read aloud with "numbara:speak" events ({ text, what }); the host reads
  // them when automatic reading is on. Texts are plain: formulas in their plain form, one sentence end
  // per paragraph, no key names, no signs left over from a drawing. The host turns numbers into words.

  var spoken = [];
  var quiet = 0;

  // Runs fn without announcing the focus it moves (the page's own focusing is no pupil's action).
  function quietly(fn) {
    quiet++;
    try { fn(); } finally { quiet--; }
  }

  function speak(text, what) {
    text = String(text || '').replace(/\s+/g, ' ').trim();
    if (!text) return;
    spoken.push({ what: what, text: text });
    if (spoken.length > 200) spoken.shift();
    try {
      document.dispatchEvent(new CustomEvent('numbara:speak', { detail: { text: text, what: what } }));
    } catch (e) { /* a page without CustomEvent speaks nothing */ }
  }

  var SIGN_ONLY = /^[+\-\u2212\u00d7\u00f7=:<>\u2264\u2265.,;!?\s]*$/;

  // The plain text of a part of the page, one sentence per paragraph.
  function plainText(node) {
    if (!node) return '';
    var copy = node.cloneNode(true);
    Array.prototype.forEach.call(copy.querySelectorAll('[data-tex]'), function (span) {
      span.replaceWith(document.createTextNode(' ' + spokenTex(span.getAttribute('data-tex')) + ' '));
    });
    Array.prototype.forEach.call(copy.querySelectorAll('svg, button, input, .keys, .big-sign, .hint.pending, [aria-hidden="true"]'),
      function (n) { n.remove(); });
    Array.prototype.forEach.call(copy.querySelectorAll('p, li, h2, div, tr, td, th, strong, span.choice-label'),
      function (n) { n.appendChild(document.createTextNode('\u2029')); });
    var out = [];
    copy.textContent.split('\u2029').forEach(function (part) {
      part = spokenTimes(part.replace(/\s+/g, ' ').trim());
      if (SIGN_ONLY.test(part)) return;
      out.push(/[.!?:]$/.test(part) ? part : part + '.');
    });
    return out.join(' ');
  }

  // Times of the clock as they are said: "pukul 10.40" as "pukul 10 lewat 40", "10:05" as "10 oh 5"
  // (Indonesian writes times with a point, English with a colon; neither writes decimals so).
  function spokenTimes(text) {
    if (lang() === 'en') {
      return text.replace(/\b(\d{1,2}):(\d{2})\b/g, function (m, h, mm) {
        var n = Number(mm);
        return n === 0 ? h + " o'clock" : n < 10 ? h + ' oh ' + n : h + ' ' + n;
      });
    }
    return text.replace(/\b(\d{1,2})\.(\d{2})\b(?![.,]\d)/g, function (m, h, mm) {
      var n = Number(mm);
      return n === 0 ? h : h + ' lewat ' + n;
    });
  }

  // A formula as it is read: a blank to fill in is asked for ("3 + ? = 5": "3 + berapa = 5").
  function spokenTex(tex) {
    return texToPlain(tex).replace(/(^|\s)\?(?=\s|$)/g, '$1' + T(t('berapa', 'what')));
  }

  function optionText(b, i) {
    var copy = b.cloneNode(true);
    // A picture option whose button carries a name (the views' grids) is read by that name.
    var text = (b.getAttribute('aria-label') || plainText(copy)).replace(/[.]$/, '');
    return (i + 1) + ': ' + (text || T(t('gambar', 'picture')));
  }

  function optionsText() {
    var list = Array.prototype.map.call(nodes.inputArea.querySelectorAll('.choice'), optionText);
    return list.length ? list.join(', ') + '.' : '';
  }

  // What is read for the page as it stands: the question with its options, or the summary.
  function questionSpeech() {
    if (round.done) return plainText(nodes.divQ);
    return [plainText(nodes.divI), plainText(nodes.divQ), optionsText()].filter(Boolean).join(' ');
  }

  function feedbackSpeech() {
    var parts = [plainText(nodes.feedback)];
    var hint = nodes.divQ.querySelector('.hint:not(.pending)');
    if (hint) parts.push(plainText(hint));
    return parts.filter(Boolean).join(' ');
  }

  // With the host's "move the focus to the feedback" on (window.numbaraFocusFeedback), the verdict and the
  // hint take the keyboard after a check: a screen reader reads a newly focused line, while the web view
  // passes on no change of a live region. The line is named with what it says for as long as it has
  // the focus; Enter still checks, N moves on, Tab goes back to the controls.
  function focusFeedback() {
    var box = nodes.feedback;
    if (!window.numbaraFocusFeedback || !box) return;
    var text = [plainText(box), nodes.hintLive ? nodes.hintLive.textContent : ''].filter(Boolean).join(' ');
    if (!text) return;
    box.setAttribute('tabindex', '-1');
    if (document.activeElement === box) box.blur();
    box.setAttribute('aria-label', text);
    quietly(function () { box.focus({ preventScroll: true }); });
  }

  function announce(what) {
    if (what === 'question' || what === 'summary') speak(questionSpeech(), what);
    else if (what === 'feedback') { speak(feedbackSpeech(), what); focusFeedback(); }
    else if (what === 'solution') speak([plainText(nodes.divS), plainText(nodes.divE)].join(' '), what);
  }

  var KEY_WORDS = { ',': t('koma', 'point'), '\u2212': t('minus', 'minus') };

  // What a control says when it gets the focus or the pointer rests on it; empty for anything else.
  function controlSpeech(target) {
    if (!target || !target.closest) return '';
    var choice = target.closest('.choice');
    if (choice) return optionText(choice, Array.prototype.indexOf.call(nodes.inputArea.querySelectorAll('.choice'), choice));
    var piece = target.closest('.order-card, .sort-hit');
    if (piece) return piece.getAttribute('aria-label') || '';
    var control = target.closest('button, input, [role="slider"], [role="checkbox"], [role="spinbutton"], [role="button"]');
    if (!control || !nodes.page.contains(control) && !(nodes.solutionBox && nodes.solutionBox.contains(control))) return '';
    var name = control.getAttribute('aria-label') || '';
    if (control.tagName === 'BUTTON' || control.getAttribute('role') === 'button') {
      var text = control.textContent.trim();
      if (KEY_WORDS[text]) return T(KEY_WORDS[text]);
      return name || text || control.title || '';
    }
    var value = control.getAttribute('aria-valuetext') || control.getAttribute('aria-valuenow') || '';
    if (control.getAttribute('role') === 'checkbox') {
      value = control.getAttribute('aria-checked') === 'true' ? T(t('diarsir', 'shaded')) : '';
    }
    return [name, value].filter(Boolean).join(', ');
  }

  var resting = null, restTimer = 0;

  function listenForControls() {
    document.addEventListener('focusin', function (ev) {
      if (quiet) return;
      speak(controlSpeech(ev.target), 'focus');
    });
    // The pointer resting on a control for a moment reads it; passing over does not.
    document.addEventListener('pointerover', function (ev) {
      if (ev.pointerType && ev.pointerType !== 'mouse') return;
      var target = ev.target && ev.target.closest ? ev.target.closest('.choice, .order-card, .sort-hit, button, input, [role="slider"], [role="checkbox"], [role="spinbutton"], [role="button"]') : null;
      if (target === resting) return;
      resting = target;
      window.clearTimeout(restTimer);
      if (!target) return;
      restTimer = window.setTimeout(function () {
        if (resting === target && document.activeElement !== target) speak(controlSpeech(target), 'pointer');
      }, 600);
    });
  }

  // ---------- the summary ----------

  // The questions of the round answered wrong at their first check (or whose answer was shown first):
  // the question, the pupil's answer and the right one, kept as texts in both languages.
  var missed = [];

  function answerShown(v) {
    var task = state.q.input, kind = task.kind;
    if (v === null || v === undefined) return '\u2014';
    if (kind === 'choice') {
      var opt = task.options[v];
      if (opt && typeof opt === 'object' && opt.draw) return opt.label || t('gambar ' + (v + 1), 'picture ' + (v + 1));
      return opt;
    }
    if (kind === 'fraction') {
      var p = String(v).split('/');
      return '$\\frac{' + p[0] + '}{' + p[1] + '}$';
    }
    if (kind === 'grid') return '(' + String(v).replace(',', ', ') + ')';
    // A time as each language writes it: "4.50", "4:50".
    if (kind === 'clock') return t(String(v).replace(':', '.'), String(v));
    if (kind === 'bars') {
      return function (l) {
        return task.labels.map(function (name, i) { return T(name, l) + ' ' + fmt(v[i], l); }).join(', ');
      };
    }
    if (kind === 'order' || kind === 'sort') return arrangedShown(task, v);
    if (kind === 'shade') return t('@k bagian', '@k parts', { k: v });
    if (kind === 'protractor') return function (l) { return fmt(v, l) + '\u00b0'; };
    if (kind === 'views') return t('gambar @x', 'picture @x', { x: (task.letters || VIEW_LETTERS)[v] || String(v + 1) });
    if (kind === 'tally') {
      return function (l) {
        return task.labels.map(function (name, i) { return plainOf(name, l) + ' ' + fmt(v[i], l); }).join(', ');
      };
    }
    // The pieces on the board, by their names.
    if (kind === 'compose') {
      return function (l) {
        if (!v.length) return T(t('tidak ada keping', 'no pieces'), l);
        return v.map(function (pl) { return T(pieceShape(task.pieces[pl[0]]).name, l); }).join(', ');
      };
    }
    if (typeof v === 'number') return function (l) { return fmt(v, l) + (task.suffix ? T(task.suffix, l) : '') +
      (task.unit ? ' ' + T(task.unit, l) : ''); };
    return String(v);
  }

  // Every question's first answer as the round's report gives it to the host: the question and the
  // answer as plain text in the page's language, whether it counted as right, and the time it took.
  function keepFirstAnswer(v, right) {
    round.answers.push({ text: plainOf(state.q.text), answer: plainOf(answerShown(v)), right: right,
      ms: Date.now() - state.askedAt });
  }

  function keepMissed(v) {
    var entry = { index: round.index, text: state.q.text, given: answerShown(v), right: answerShown(state.input.expected()) };
    for (var i = 0; i < missed.length; i++) {
      if (missed[i].index === round.index) { missed[i] = entry; return; }
    }
    missed.push(entry);
  }

  function renderMissed(box) {
    if (!missed.length) return;
    var wrap = el('div', 'missed', box);
    el('p', 'missed-title', wrap, T(t('Soal yang belum tepat:', 'Questions to look at again:')));
    var table = el('table', 'missed-list', wrap);
    var head = el('tr', '', table);
    [t('Soal', 'Question'), t('Jawabanmu', 'Your answer'), t('Jawaban benar', 'Right answer')].forEach(function (h) {
      el('th', '', head, T(h));
    });
    missed.forEach(function (m) {
      var row = el('tr', '', table);
      rich(el('td', 'missed-q', row), t('@n. ', '@n. ', { n: m.index + 1 }));
      rich(row.lastChild, m.text);
      rich(el('td', 'missed-given', row), m.given);
      rich(el('td', 'missed-right', row), m.right);
    });
  }

  // The next activity of the list the page was opened from: the host sets window.numbaraNextActivity
  // when there is one, and hears "numbara:next" when the pupil asks for it.
  function renderNextActivity(row) {
    if (window.numbaraNextActivity !== true) return;
    var b = el('button', 'next-activity', row, T(t('Aktivitas berikutnya', 'Next activity')));
    b.type = 'button';
    b.id = 'nextActivity';
    b.addEventListener('click', function () {
      try { document.dispatchEvent(new CustomEvent('numbara:next')); } catch (e) { /* nothing to tell */ }
    });
  }

  function nextActivityChanged() {
    if (!round.done) return;
    var row = nodes.divQ.querySelector('.summary-buttons');
    var old = document.getElementById('nextActivity');
    if (old) old.parentNode.removeChild(old);
    if (row) renderNextActivity(row);
    fitSoon();
  }

  // The round's level, where the activity keeps one.
  // The level the round ended at (0 easy, 1 medium, 2 hard).
  function levelNow() {
    return level && typeof level.now === 'number' ? level.now : undefined;
  }

  // A formula's TeX as plain text for reading aloud: "\\frac{3}{4}" as "3/4", "\\times" as "\u00d7".
  function texToPlain(tex) {
    var s = String(tex);
    var frac = /\\[dt]?frac\s*\{([^{}]*)\}\s*\{([^{}]*)\}/;
    while (frac.test(s)) s = s.replace(frac, ' $1/$2 ');
    s = s.replace(/\\text\s*\{([^{}]*)\}/g, '$1')
      .replace(/\\(times|cdot)/g, ' \u00d7 ')
      .replace(/\\div/g, ' \u00f7 ')
      .replace(/\\(square|Box)/g, ' ? ')
      .replace(/\\pi/g, ' \u03c0 ')
      .replace(/\\le(q)?\b/g, ' \u2264 ').replace(/\\ge(q)?\b/g, ' \u2265 ')
      .replace(/\\ldots|\\dots/g, ' \u2026 ')
      .replace(/\^\s*\{?\\circ\}?/g, '\u00b0')
      .replace(/\^\s*\{?2\}?/g, '\u00b2').replace(/\^\s*\{?3\}?/g, '\u00b3')
      .replace(/\{,\}/g, ',').replace(/\\%/g, '%')
      .replace(/\\[a-zA-Z]+/g, ' ').replace(/\\./g, ' ').replace(/[{}]/g, '');
    return s.replace(/\s+/g, ' ').trim();
  }

  // The text the read-aloud button reads: the question on screen with its options (or the summary),
  // translated too when the page is.
  function speechText() { return questionSpeech(); }

  window.numbaraTest = {
    expected: function () { return state.input.expected(); },
    wrong: function () { return state.input.wrong(); },
    answer: function (value) { state.input.set(value); return check(); },
    value: function () { return state.input.get(); },
    feedback: function () { return nodes.feedback.textContent; },
    showSolution: function () { nodes.jawaban.click(); return nodes.divS.textContent + ' ' + nodes.divE.textContent; },
    next: function () { nodes.next.click(); },
    kind: function () { return state.q.input.kind; },
    round: function () { return { question: round.index + 1, of: round.size, score: round.score, done: round.done }; },
    summary: function () { return round.done ? nodes.divQ.textContent : ''; },
    cheers: function () { return { shown: cheers.shown, sounds: cheers.sounds }; },
    // Levels: { level, fixed, moves } (moves: every level the round moved to); setLevel('auto' or 0-2) as
    // the teacher's choice in the top line does.
    level: function () { return { level: level.now, fixed: level.fixed, moves: level.moves.slice() }; },
    setLevel: function (v) { var sel = document.getElementById('levelFix'); sel.value = String(v); sel.dispatchEvent(new Event('change')); },
    // The current question's task (its answer control's settings, without functions), a key naming the
    // task (the same for the same task), and a new question in its place at the current level.
    task: function () { return JSON.parse(JSON.stringify(state.q.input)); },
    key: function () { return taskKey(state.q); },
    redraw: function () { newQuestion(); },
    // null when the worked solution of the question on screen ends on its answer, else what disagrees.
    disagrees: function (l) { return solutionDisagrees(state.q, l || lang()); },
    // See audit(): count unshown questions at level n, checked in language l against the pattern bad.
    audit: function (count, n, l, bad) { return audit(count, n, l || lang(), bad); },
    // How the number field reads a text: { value (null when none), unreadable }.
    read: function (text, decimal) { var r = readTyped(text, decimal); return { value: isNaN(r.value) ? null : r.value, unreadable: !r.empty && isNaN(r.value) }; },
    spoken: function () { return spoken.map(function (s) { return [s.what, s.text]; }); },
    // The hint as the live region beside the feedback announces it (empty while there is none).
    hintAnnounced: function () { return nodes.hintLive ? nodes.hintLive.textContent : ''; },
    // The protractor kind: where it lies ({ x, y, turn, vertex, rays, onVertex, onRay, placed, inner,
    // outer, centreAt, vertexAt, knobAt, unit }; the ...At in window pixels), and placing it on the angle.
    protractor: function () { return state.input && state.input.where ? state.input.where() : null; },
    placeProtractor: function () { return state.input && state.input.place ? state.input.place() : null; },
    fitted: function () {
      var settled = !fitPending && (!document.fonts || document.fonts.status === 'loaded');
      return settled ? fittedTo : '';
    }
  };

  window.Numbara = {
    define: function (id, def) { defs[id] = def; },
    // The level the host kept for this activity (0-2, fixed or not; null when it keeps none, as after a
    // reset: the default then): used from the next question, or for the one on screen while nothing has
    // been answered yet. The host's word wins over the page's own storage.
    useStoredLevel: function (n, fixed) {
      if (n === null || n === undefined) { n = DEFAULT_LEVEL; fixed = false; }
      n = Number(n);
      if (!(n >= 0 && n <= 2) || !state.def) return;
      if (n === level.now && !!fixed === level.fixed) return;
      level.now = n;
      level.fixed = !!fixed;
      try { window.localStorage.setItem(storageKey(), JSON.stringify({ level: level.now, fixed: level.fixed })); } catch (e) { /* page only */ }
      if (!round.done && round.index === 0 && !state.scored) newQuestion();
      else renderLevel();
    },
    start: start,
    speech: speechText,
    nextActivityChanged: nextActivityChanged,
    // The host gives the page the keyboard once it is shown: the answer control takes it (a focus the
    // page set while it was hidden does not hold).
    focusAnswer: function () { if (state.input && !round.done) quietly(focusControl); },
    t: t, T: T, fmt: fmt, count: count, mistake: mistake, fmtTex: fmtTex, gcd: gcd, lcm: lcm, R: R,
    draw: { svg: svg, text: svgText, box: svgBox, describe: describe, things: objectsName, time: timeWords, icon: icon, objectRows: objectRows, pictogram: pictogram,
      barChart: barChart, balance: balance, clockFace: drawClockFace, el: el, rich: rich, onDrag: onDrag,
      building: drawBuilding, buildingView: buildingView, buildingWords: buildingWords, gridWords: gridWords }
  };
  // Shapes made of pieces: the pieces' shapes, whether placements cover a task's outline exactly, its
  // right arrangements, and a board showing an outline alone.
  window.Numbara.compose = { shapes: COMPOSE_SHAPES, right: composeRight, same: sameComposition, solve: composeSolve, cells: turnedCells,
    quarters: placedQuarters, make: composeMake, area: composeArea };
  window.Numbara.draw.composeBoard = composeBoard;
  window.Numbara.draw.tallyMarks = tallyMarks;
  // Right arrangements of the compose question on screen (at most limit), for the tests.
  window.numbaraTest.compositions = function (limit) {
    var task = state.q.input;
    if (task.kind !== 'compose') return [];
    return composeSolve(task, (limit || 10) + 1).filter(function (v) { return composeRight(task, v); }).slice(0, limit || 10);
  };
})();
