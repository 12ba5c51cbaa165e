/*
 * Numbara activity engine. Every grade folder carries an identical copy (a grade folder is prepared
 * on its own, so it cannot share files with other grades); tools/make-activity-pages keeps them in step.
 *
 * A page is one activity: index.html holds the skeleton below, loads KaTeX, this engine and the
 * grade's activities.js (Numbara.define(id, definition) for each activity), then calls
 * Numbara.start(id).
 *
 * Contract with the host's translation bridge:
 *   #divI instructions, #divQ question, #divS worked solution, #divE explanation (content areas);
 *   #chooseans, #check, #jawaban show window.arrpre[lang][0], [1] and [6];
 *   window.bahasa ("id" when unset, or "en") is read whenever the page writes a text; assigning it
 *   re-renders the current texts in that language. Formulas are KaTeX nodes (class "katex").
 *
 * Test hooks, window.numbaraTest:
 *   expected()     the correct answer of the current question, in the form answer() accepts
 *   wrong()        an answer in the same form that is judged wrong
 *   answer(value)  puts value into the answer control as a user would, presses "check" and returns
 *                  true when the answer was judged correct
 *   feedback()     the text of the current feedback
 *   showSolution() presses "jawaban" (shows the worked solution and the explanation)
 *   next()         moves on to a new question
 *   kind()         the interaction kind of the current question
 * Answer forms by kind: choice: option index; number, numberline: number; fraction: "a/b";
 * shade: number of shaded parts; grid: "x,y"; clock: "h:mm"; bars: array of numbers.
 */
(function () {
  'use strict';

  var SVGNS = 'http://www.w3.org/2000/svg';
  var LABELS = {
    id: ['Jawabanmu:', 'Periksa', 'Soal berikutnya', 'Petunjuk', 'Hapus', 'Skor', 'Lihat jawaban',
      'Langkah penyelesaian', 'Penjelasan'],
    en: ['Your answer:', 'Check', 'Next question', 'Hint', 'Clear', 'Score', 'Show answer',
      'Worked solution', 'Explanation']
  };
  window.arrpre = LABELS;

  var state = { def: null, q: null, input: null, fb: null, solution: false, right: 0, total: 0, tries: 0 };
  var currentLang = window.bahasa;
  Object.defineProperty(window, 'bahasa', {
    configurable: true,
    get: function () { return currentLang; },
    set: function (value) {
      currentLang = value;
      if (state.q) refreshTexts();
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
        if (window.katex) {
          // Fractions at full size: inline text-style fractions are too small to read on a projector.
          window.katex.render(seg.replace(/\\frac\{/g, '\\dfrac{'), span, { throwOnError: false });
        } else {
          span.textContent = seg;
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
    return svg('svg', { viewBox: '0 0 ' + w + ' ' + h, width: w * k, height: h * k, class: 'visual' + (cls ? ' ' + cls : ''),
      role: 'img' }, parent);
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
  //   set(v) puts an answer in place as a user would; judge(v); expected(); wrong().

  var KINDS = {};

  KINDS.choice = function (task, area) {
    var selected = null;
    var k = {
      render: function () {
        area.innerHTML = '';
        var wrap = el('div', 'choices' + (task.wide ? ' wide' : ''), area);
        task.options.forEach(function (opt, i) {
          var b = el('button', 'choice', wrap);
          b.type = 'button';
          if (i === selected) b.classList.add('selected');
          if (opt && typeof opt === 'object' && opt.draw) {
            var s = svgBox(b, opt.w || 200, opt.h || 160, 'choice-pic');
            opt.draw(s);
            if (opt.label) rich(el('span', 'choice-label', b), opt.label);
          } else {
            rich(b, opt);
          }
          b.addEventListener('click', function () {
            selected = i;
            check();
          });
        });
      },
      get: function () { return selected; },
      set: function (v) { selected = v; },
      judge: function (v) { return v === task.answer; },
      expected: function () { return task.answer; },
      wrong: function () { return (task.answer + 1) % task.options.length; }
    };
    return k;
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
        input.value = value;
        input.addEventListener('keydown', function (ev) { if (ev.key === 'Enter') check(); });
        if (task.unit) rich(el('span', 'unit', row), task.unit);
        keypad(area, function () { return input; }, { decimal: task.decimal, negative: task.negative });
      },
      get: function () {
        var n = parseNumber(input ? input.value : value);
        return isNaN(n) ? null : n;
      },
      set: function (v) { input.value = typeof v === 'number' ? fmt(v).replace('\u2212', '-') : String(v); },
      judge: function (v) { return Math.abs(v - task.answer) < tol; },
      expected: function () { return task.answer; },
      wrong: function () { return task.answer + Math.max(1, tol * 10); }
    };
  };

  KINDS.fraction = function (task, area) {
    var num = null, den = null, last = null;
    var saved = ['', ''];
    function ok(a, b) {
      if (!(b > 0) || isNaN(a)) return false;
      if (task.simplest) return a === task.answer[0] && b === task.answer[1];
      return a * task.answer[1] === b * task.answer[0];
    }
    return {
      render: function () {
        if (num) saved = [num.value, den.value];
        area.innerHTML = '';
        var row = el('div', 'number-row', area);
        if (task.prefix) rich(el('span', 'unit', row), task.prefix);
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
          inp.addEventListener('keydown', function (ev) { if (ev.key === 'Enter') check(); });
        });
        num.id = 'answerInput';
        last = num;
        keypad(area, function () { return last; }, {});
      },
      get: function () {
        var a = parseNumber(num.value), b = parseNumber(den.value);
        if (isNaN(a) || isNaN(b)) return null;
        return a + '/' + b;
      },
      set: function (v) {
        var p = String(v).split('/');
        num.value = p[0];
        den.value = p[1] || '';
      },
      judge: function (v) {
        var p = String(v).split('/');
        return ok(parseInt(p[0], 10), parseInt(p[1], 10));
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
    function vOf(x) {
      var v = task.min + (x - X0) / (X1 - X0) * (task.max - task.min);
      v = Math.round(v / snap) * snap;
      v = Math.round(v * 1e6) / 1e6;
      return Math.max(task.min, Math.min(task.max, v));
    }
    function place() {
      marker.setAttribute('visibility', value === null ? 'hidden' : 'visible');
      if (value === null) return;
      marker.setAttribute('transform', 'translate(' + xOf(value) + ',0)');
      markerText.textContent = fmt(value) + (task.suffix ? T(task.suffix) : '');
    }
    return {
      render: function () {
        area.innerHTML = '';
        s = svgBox(area, W, H, 'numberline');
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
    var s;
    var fill = task.color || '#f39c12';
    function count() { return on.filter(Boolean).length; }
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
        var cols = task.cols || task.parts, rows = Math.ceil(task.parts / cols);
        var cw = Math.min(110, 900 / cols), ch = task.rows ? Math.min(110, 300 / rows) : 120;
        for (var j = 0; j < task.parts; j++) {
          shapes.push(svg('rect', { x: 10 + (j % cols) * cw, y: 10 + Math.floor(j / cols) * ch, width: cw, height: ch }, s));
        }
      }
      shapes.forEach(function (p, i) {
        p.setAttribute('fill', on[i] ? fill : '#fff');
        p.setAttribute('stroke', '#334');
        p.setAttribute('stroke-width', 4);
        p.setAttribute('class', 'part');
        p.addEventListener('pointerdown', function (ev) {
          ev.preventDefault();
          on[i] = !on[i];
          p.setAttribute('fill', on[i] ? fill : '#fff');
          counter.textContent = T(t('Diarsir: @k dari @n bagian', 'Shaded: @k of @n parts', { k: count(), n: task.parts }));
          markDirty();
        });
      });
    }
    var counter;
    return {
      render: function () {
        area.innerHTML = '';
        var w, h;
        if (task.shape === 'circle') { w = 320; h = 320; } else {
          var cols = task.cols || task.parts, rows = Math.ceil(task.parts / cols);
          w = 20 + cols * Math.min(110, 900 / cols);
          h = 20 + rows * (task.rows ? Math.min(110, 300 / rows) : 120);
        }
        s = svgBox(area, w, h, 'shade ' + (task.shape === 'circle' ? 'round' : 'bar'));
        draw();
        counter = el('div', 'counter', area);
        counter.textContent = T(t('Diarsir: @k dari @n bagian', 'Shaded: @k of @n parts', { k: count(), n: task.parts }));
      },
      get: function () { return count(); },
      set: function (v) {
        for (var i = 0; i < task.parts; i++) on[i] = i < v;
        if (s) { draw(); counter.textContent = T(t('Diarsir: @k dari @n bagian', 'Shaded: @k of @n parts', { k: count(), n: task.parts })); }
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
      if (!pt) return;
      marker.setAttribute('transform', 'translate(' + X(pt[0]) + ',' + Y(pt[1]) + ')');
      mtext.textContent = '(' + pt[0] + ', ' + pt[1] + ')';
    }
    return {
      render: function () {
        area.innerHTML = '';
        s = svgBox(area, 2 * O + N * C + 40, 2 * O + N * C, 'gridmap');
        svg('rect', { x: O, y: O, width: N * C, height: N * C, fill: '#eaf6e4' }, s);
        for (var i = 0; i <= N; i++) {
          svg('line', { x1: X(i), y1: Y(0), x2: X(i), y2: Y(N), stroke: '#9bb', 'stroke-width': 2 }, s);
          svg('line', { x1: X(0), y1: Y(i), x2: X(N), y2: Y(i), stroke: '#9bb', 'stroke-width': 2 }, s);
          svgText(s, X(i), Y(0) + 30, String(i), { 'font-size': 26 });
          svgText(s, X(0) - 28, Y(i), String(i), { 'font-size': 26 });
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
        mtext = svgText(marker, 0, -34, '', { 'font-size': 28, fill: '#c0392b', 'font-weight': 'bold' });
        place();
        onDrag(s, function (p, phase) {
          var x = Math.round((p.x - O) / C), y = Math.round(N - (p.y - O) / C);
          if (x < 0 || y < 0 || x > N || y > N) return;
          pt = [x, y];
          place();
          if (phase === 'up') markDirty();
        });
      },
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
    }
    function text(v) { var h = Math.floor(v / 60), m = v % 60; return (h === 0 ? 12 : h) + ':' + (m < 10 ? '0' : '') + m; }
    function parse(v) {
      var p = String(v).split(/[:.]/).map(Number);
      return ((p[0] % 12) * 60 + (p[1] || 0)) % 720;
    }
    return {
      render: function () {
        area.innerHTML = '';
        var wrap = el('div', 'clock-wrap', area);
        s = svgBox(wrap, 400, 400, 'clock');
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
          btn.addEventListener('click', function () {
            minutes = (minutes + b[0] + 720) % 720;
            lastMin = minutes % 60;
            update();
            markDirty();
          });
        });
      },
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
    var s, bars = [], tops = [];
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
      });
    }
    return {
      render: function () {
        area.innerHTML = '';
        s = svgBox(area, W + 40, 500, 'bars');
        svg('rect', { x: 0, y: 0, width: W + 40, height: 500, fill: 'transparent' }, s);
        for (var v = 0; v <= max; v += task.gridStep || 1) {
          svg('line', { x1: O, y1: yOf(v), x2: W, y2: yOf(v), stroke: '#ccd', 'stroke-width': 2 }, s);
          svgText(s, O - 30, yOf(v), String(v), { 'font-size': 24 });
        }
        svg('line', { x1: O, y1: B, x2: W, y2: B, stroke: '#334', 'stroke-width': 4 }, s);
        svg('line', { x1: O, y1: B, x2: O, y2: yOf(max) - 10, stroke: '#334', 'stroke-width': 4 }, s);
        bars = []; tops = [];
        task.labels.forEach(function (l, i) {
          bars.push(svg('rect', { x: xOf(i) - bw / 2, width: bw, fill: task.colors ? task.colors[i] : '#3b8fd9', rx: 6 }, s));
          tops.push(svgText(s, xOf(i), 0, '', { 'font-size': 28, 'font-weight': 'bold' }));
          svgText(s, xOf(i), B + 36, l, { 'font-size': 26 });
        });
        update();
        var current = null;
        onDrag(s, function (p, phase) {
          if (phase === 'down') {
            current = Math.floor((p.x - O) / ((W - O) / n));
            if (current < 0 || current >= n) current = null;
          }
          if (current === null) return;
          var v = Math.round((B - p.y) / H * max);
          vals[current] = Math.max(0, Math.min(max, v));
          update();
          if (phase === 'up') { current = null; markDirty(); }
        });
      },
      get: function () { return vals.slice(); },
      set: function (v) { vals = v.slice(); update(); },
      judge: function (v) { return v.length === task.answer.length && v.every(function (x, i) { return x === task.answer[i]; }); },
      expected: function () { return task.answer.slice(); },
      wrong: function () { var w = task.answer.slice(); w[0] = w[0] === max ? w[0] - 1 : w[0] + 1; return w; },
      isEmpty: function () { return vals.every(function (x) { return x === 0; }); }
    };
  };

  var KIND_INSTRUCTIONS = {
    choice: t('Klik jawaban yang benar.', 'Click the correct answer.'),
    number: t('Ketik jawabanmu atau pakai tombol angka, lalu tekan Periksa.', 'Type your answer or use the number keys, then press Check.'),
    fraction: t('Isi pembilang (atas) dan penyebut (bawah), lalu tekan Periksa.', 'Fill in the numerator (top) and the denominator (bottom), then press Check.'),
    numberline: t('Klik pada garis bilangan untuk meletakkan penanda merah (bisa digeser), lalu tekan Periksa.', 'Click on the number line to place the red marker (you can drag it), then press Check.'),
    shade: t('Klik bagian-bagian gambar untuk mengarsirnya, lalu tekan Periksa.', 'Click the parts of the picture to shade them, then press Check.'),
    grid: t('Klik sebuah titik pada peta, lalu tekan Periksa.', 'Click a point on the map, then press Check.'),
    clock: t('Geser jarum jam atau pakai tombolnya, lalu tekan Periksa.', 'Drag the clock hands or use the buttons, then press Check.'),
    bars: t('Geser setiap batang sampai tingginya tepat, lalu tekan Periksa.', 'Drag each bar to the right height, then press Check.')
  };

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

  // ---------- page state ----------

  var nodes = {};
  var defs = {};
  var RIGHT = [t('Benar! Hebat!', 'Correct! Great job!'), t('Benar! Kerja bagus!', 'Correct! Well done!'),
    t('Tepat sekali!', 'Exactly right!')];

  function markDirty() {
    if (state.fb && state.fb.kind === 'empty') { state.fb = null; renderFeedback(); }
  }

  function setLabels() {
    nodes.chooseans.innerHTML = label(0);
    nodes.check.innerHTML = label(1);
    nodes.jawaban.innerHTML = label(6);
    nodes.next.textContent = label(2);
  }

  function renderHeader() {
    var d = state.def;
    nodes.title.textContent = T(d.title);
    document.title = T(d.title);
    document.documentElement.lang = lang();
    nodes.score.textContent = label(5) + ': ' + state.right + ' / ' + state.total;
  }

  function renderInstructions() {
    nodes.divI.innerHTML = '';
    if (state.def.intro) rich(el('p', '', nodes.divI), state.def.intro);
    rich(el('p', 'how', nodes.divI), state.q.how || KIND_INSTRUCTIONS[state.q.input.kind]);
  }

  function renderQuestion() {
    nodes.divQ.innerHTML = '';
    rich(el('p', 'qtext', nodes.divQ), state.q.text);
    if (state.q.visual) {
      var box = el('div', 'qvisual', nodes.divQ);
      state.q.visual(box);
    }
  }

  function renderFeedback() {
    var f = state.fb, box = nodes.feedback;
    box.innerHTML = '';
    box.className = 'feedback';
    if (!f) return;
    if (f.kind === 'right') {
      box.classList.add('right');
      rich(el('strong', '', box), RIGHT[f.phrase]);
    } else if (f.kind === 'wrong') {
      box.classList.add('wrong');
      rich(el('strong', '', box), f.tries > 1 ? t('Belum tepat, coba sekali lagi.', 'Not yet right, try once more.')
        : t('Belum tepat. Coba lagi!', 'Not quite. Try again!'));
      if (state.q.hint) {
        var p = el('div', 'hint', box);
        rich(el('span', 'hint-label', p), label(3) + ': ');
        rich(p, state.q.hint);
      }
    } else if (f.kind === 'empty') {
      box.classList.add('wrong');
      rich(box, t('Isi jawabanmu dulu, ya.', 'Please give your answer first.'));
    }
  }

  function renderSolution() {
    var S = nodes.divS, E = nodes.divE;
    S.innerHTML = '';
    E.innerHTML = '';
    S.hidden = E.hidden = !state.solution;
    if (!state.solution) return;
    el('h2', '', S, label(7));
    var ol = el('ol', 'steps', S);
    (state.q.solution || []).forEach(function (step) { rich(el('li', '', ol), step); });
    el('h2', '', E, label(8));
    var ex = state.q.explain || state.def.explain;
    (Array.isArray(ex) ? ex : [ex]).forEach(function (p) { if (p) rich(el('p', '', E), p); });
  }

  function refreshTexts() {
    document.documentElement.lang = lang();
    setLabels();
    renderHeader();
    renderInstructions();
    renderQuestion();
    state.input.render();
    renderFeedback();
    renderSolution();
  }

  function newQuestion() {
    var def = state.def;
    var q = def.make(R);
    var k = KINDS[q.input.kind];
    if (!k) throw new Error('unknown interaction kind ' + q.input.kind);
    state.q = q;
    state.fb = null;
    state.solution = false;
    state.tries = 0;
    state.input = k(q.input, nodes.inputArea);
    nodes.next.classList.remove('pulse');
    refreshTexts();
  }

  function judgeValue(v) {
    var q = state.q;
    if (v === null || v === undefined || (state.input.isEmpty && state.input.isEmpty())) {
      state.fb = { kind: 'empty' };
      renderFeedback();
      return false;
    }
    var ok = state.input.judge(v);
    state.total++;
    if (ok) {
      state.right++;
      state.fb = { kind: 'right', phrase: Math.floor(Math.random() * RIGHT.length) };
      state.solution = true;
      nodes.next.classList.add('pulse');
    } else {
      state.tries++;
      state.fb = { kind: 'wrong', tries: state.tries };
    }
    renderHeader();
    renderFeedback();
    renderSolution();
    if (q.after) q.after(ok);
    return ok;
  }

  function check() { return judgeValue(state.input.get()); }

  function start(id) {
    var def = defs[id];
    if (!def) throw new Error('no activity ' + id);
    state.def = def;
    ['divI', 'divQ', 'divS', 'divE', 'chooseans', 'check', 'jawaban', 'next', 'feedback', 'inputArea', 'title', 'score']
      .forEach(function (n) { nodes[n] = document.getElementById(n); });
    nodes.check.addEventListener('click', check);
    nodes.jawaban.addEventListener('click', function () { state.solution = true; renderSolution(); nodes.divS.scrollIntoView({ behavior: 'smooth' }); });
    nodes.next.addEventListener('click', newQuestion);
    newQuestion();
  }

  window.numbaraTest = {
    expected: function () { return state.input.expected(); },
    wrong: function () { return state.input.wrong(); },
    answer: function (value) { state.input.set(value); return check(); },
    feedback: function () { return nodes.feedback.textContent; },
    showSolution: function () { nodes.jawaban.click(); return nodes.divS.textContent + ' ' + nodes.divE.textContent; },
    next: function () { nodes.next.click(); },
    kind: function () { return state.q.input.kind; }
  };

  window.Numbara = {
    define: function (id, def) { defs[id] = def; },
    start: start,
    t: t, T: T, fmt: fmt, fmtTex: fmtTex, gcd: gcd, lcm: lcm, R: R,
    draw: { svg: svg, text: svgText, box: svgBox, icon: icon, objectRows: objectRows, pictogram: pictogram,
      barChart: barChart, balance: balance, clockFace: drawClockFace, el: el, rich: rich, onDrag: onDrag }
  };
})();
