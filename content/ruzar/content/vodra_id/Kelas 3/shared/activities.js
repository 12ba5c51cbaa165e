// Kelas 3 activities: times tables and division, simple fractions, number patterns, length and
// perimeter, polygons and pictograms where one picture stands for five.
(function () {
  'use strict';
  var N = Numbara, t = N.t, D = N.draw, mistake = N.mistake;

  function dots(box, rows, cols, color) {
    var g = Math.min(60, 560 / Math.max(rows, cols));
    var s = D.box(box, cols * g + 20, rows * g + 20);
    D.describe(s, t('@r, @c di setiap baris', '@r, @c in each row', { r: N.count(rows, 'baris titik', 'row of dots', 'rows of dots'), c: N.count(cols, 'titik', 'dot') }));
    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) D.svg('circle', { cx: 10 + g / 2 + c * g, cy: 10 + g / 2 + r * g, r: g * 0.36, fill: color || '#1e88e5' }, s);
    }
    return s;
  }

  N.define('MB3011', {
    title: t('Tabel Perkalian 1 sampai 10', 'Times Tables'),
    intro: t('Susunan titik membantu melihat perkalian: baris kali kolom.', 'A grid of dots helps to see multiplication: rows times columns.'),
    make: function (R) {
      // Easy: the tables of 2, 5 and 10; hard: 6 to 9 times 6 to 9.
      var a = R.level === 0 ? R.pick([2, 5, 10]) : R.int(R.at(2, 2, 3), 10), b = R.int(R.at(1, 1, 6), 10);
      var near = b > 1 ? a * (b - 1) : a * 2;
      return {
        text: t('$@a \\times @b = ?$', '$@a \\times @b = ?$', { a: a, b: b }),
        visual: function (box) { dots(box, a, b); },
        input: { kind: 'number', answer: a * b, op: { op: 'x', a: a, b: b } },
        hint: t('Ada @a baris, setiap baris berisi @b titik. Lompat @b-@b sebanyak @a kali.', 'There are @a rows with @d in each. Count on in steps of @b, @a times.', { a: a, b: b, d: N.count(b, '', 'dot') }),
        solution: [t('$@a \\times @b$ berarti @a kelompok berisi @b.', '$@a \\times @b$ stands for @a groups of @b.', { a: a, b: b }),
          b > 1 ? t('Jika tahu $@a \\times @c = @n$, tambahkan satu kelompok lagi: $@n + @a = @p$.', 'If you know $@a \\times @c = @n$, add one more group: $@n + @a = @p$.', { a: a, c: b - 1, n: near, p: a * b })
            : t('Satu kelompok berisi @a, jadi hasilnya @a.', 'One group of @a is @a.', { a: a }),
          t('$@a \\times @b = @p$', '$@a \\times @b = @p$', { a: a, b: b, p: a * b })],
        explain: t('Perkalian bersifat tukar: $@a \\times @b = @b \\times @a$. Jika kamu hafal satu, kamu juga tahu yang lain.',
          'Multiplication can be swapped: $@a \\times @b = @b \\times @a$. If you know one, you know the other too.', { a: a, b: b })
      };
    }
  });

  N.define('MB3012', {
    title: t('Pembagian sebagai Kebalikan Perkalian', 'Division as the Inverse of Multiplication'),
    intro: t('Untuk membagi, cari bilangan yang jika dikalikan memberi hasil yang dibagi.', 'To divide, look for the number that multiplies to give the number being divided.'),
    make: function (R) {
      var a = R.level === 0 ? R.pick([2, 5, 10]) : R.int(R.at(2, 2, 6), R.at(10, 10, 9)), b = R.int(R.at(2, 2, 6), R.at(10, 10, 9)), c = a * b, missingFactor = R.chance(0.4);
      return {
        text: missingFactor ? t('$@a \\times \\square = @c$. Bilangan berapa di dalam kotak?', '$@a \\times \\square = @c$. Which number goes in the box?', { a: a, c: c })
          : t('$@c : @a = ?$', '$@c : @a = ?$', { a: a, c: c }),
        visual: function (box) { dots(box, b, a, '#43a047'); },
        input: { kind: 'number', answer: b, op: { op: ':', a: c, b: a } },
        hint: t('Ucapkan tabel perkalian @a: $@a, @d, @e, \\ldots$ sampai kamu mencapai @c.', 'Say the @a times table: $@a, @d, @e, \\ldots$ until you reach @c.', { a: a, d: 2 * a, e: 3 * a, c: c }),
        solution: [t('Cari bilangan yang dikalikan @a hasilnya @c.', 'Find the number that gives @c when multiplied by @a.', { a: a, c: c }),
          t('$@a \\times @b = @c$', '$@a \\times @b = @c$', { a: a, b: b, c: c }),
          t('Jadi $@c : @a = @b$.', 'So $@c : @a = @b$.', { a: a, b: b, c: c })],
        explain: t('Perkalian dan pembagian saling berkebalikan. Dari $@a \\times @b = @c$ kita tahu $@c : @a = @b$ dan $@c : @b = @a$.',
          'Multiplication and division undo each other. From $@a \\times @b = @c$ we know $@c : @a = @b$ and $@c : @b = @a$.', { a: a, b: b, c: c })
      };
    }
  });

  var FRACTION_WORDS = {
    '1/2': t('setengah', 'one half'), '1/3': t('sepertiga', 'one third'), '2/3': t('dua pertiga', 'two thirds'),
    '1/4': t('seperempat', 'one quarter'), '2/4': t('dua perempat', 'two quarters'), '3/4': t('tiga perempat', 'three quarters')
  };
  // Halves, thirds and quarters, shaded as a circle, a strip or a grid, or the shaded part of a drawing
  // named: chosen from options (easy) or written (medium); hard: fifths to tenths.
  N.define('MB3021', {
    title: t('Setengah, Sepertiga, dan Seperempat', 'Halves, Thirds and Quarters'),
    intro: t('Bangun dibagi menjadi bagian-bagian yang sama besar.', 'The shape is cut into equal parts.'),
    make: function (R) {
      var n = R.pick(R.at([2, 3, 4], [2, 3, 4], [5, 6, 8, 10])), k = R.int(1, n - 1);
      var shape = R.pick(n % 2 === 0 && n > 2 ? ['circle', 'bar', 'grid'] : ['circle', 'bar']);
      var word = FRACTION_WORDS[k + '/' + n];
      var what = { circle: t('lingkaran', 'circle'), bar: t('pita', 'strip'), grid: t('persegi panjang', 'rectangle') }[shape];
      var control = { kind: 'shade', parts: n, answer: k, shape: shape === 'circle' ? 'circle' : 'bar', cols: shape === 'grid' ? n / 2 : undefined, rows: shape === 'grid' ? 2 : undefined };
      var explain = t('Pecahan $\\frac{a}{b}$ berarti a bagian dari b bagian yang sama besar. Bilangan bawah (penyebut) menyebut banyaknya bagian, bilangan atas (pembilang) menyebut bagian yang diambil.',
        'The fraction $\\frac{a}{b}$ means a parts out of b equal parts. The bottom number (denominator) tells how many parts there are; the top number (numerator) tells how many are taken.');
      if (R.chance(0.5)) {
        // Name the fraction the drawing shows.
        return {
          text: R.level === 0 ? t('Pecahan mana yang menunjukkan bagian @s yang diarsir?', 'Which fraction of the @s is shaded?', { s: what })
            : t('Berapa bagian dari @s yang diarsir? Tulis sebagai pecahan.', 'What fraction of the @s is shaded?', { s: what }),
          visual: function (box) {
            var s = D.box(box, shape === 'circle' ? 320 : 540, shape === 'circle' ? 320 : shape === 'grid' ? 260 : 140);
            D.describe(s, t('Sebuah @s dibagi @n bagian sama besar; @k bagian diarsir', 'A @s cut into @n equal parts; @p shaded', { s: what, n: n, k: k, p: N.count(k, '', 'part') }));
            var fill = function (i) { return i < k ? '#f39c12' : '#fff'; };
            if (shape === 'circle') {
              for (var i = 0; i < n; i++) {
                var a0 = -Math.PI / 2 + i * 2 * Math.PI / n, a1 = a0 + 2 * Math.PI / n;
                D.svg('path', { d: 'M160 160 L' + (160 + 140 * Math.cos(a0)) + ' ' + (160 + 140 * Math.sin(a0)) + ' A140 140 0 ' + (a1 - a0 > Math.PI ? 1 : 0) + ' 1 ' +
                  (160 + 140 * Math.cos(a1)) + ' ' + (160 + 140 * Math.sin(a1)) + ' Z', fill: fill(i), stroke: '#334', 'stroke-width': 4 }, s);
              }
            } else {
              var cols = shape === 'grid' ? n / 2 : n, w = 520 / cols, h = shape === 'grid' ? 120 : 120;
              for (var j = 0; j < n; j++) D.svg('rect', { x: 10 + (j % cols) * w, y: 10 + Math.floor(j / cols) * h, width: w, height: h, fill: fill(j), stroke: '#334', 'stroke-width': 4 }, s);
            }
          },
          input: R.level === 0 ? named(R, k, n) : { kind: 'fraction', answer: [k, n], simplest: false, mixed: false, traps: [{ at: (n - k) + '/' + n,
            why: t('Itu bagian yang tidak diarsir.', 'That is the part that is not shaded.'),
            hint: t('Pembilang = banyak bagian yang diarsir.', 'The numerator = the number of shaded parts.') }] },
          hint: t('Hitung semua bagian (penyebut), lalu bagian yang diarsir (pembilang).', 'Count all the parts (denominator), then the shaded parts (numerator).'),
          solution: [t('Ada @n bagian yang sama besar; @k diarsir.', 'There are @n equal parts; @k shaded.', { n: n, k: k }),
            t('Jadi yang diarsir $\\frac{@k}{@n}$.', 'So $\\frac{@k}{@n}$ is shaded.', { k: k, n: n })],
          explain: explain
        };
      }
      return {
        text: word ? t('Arsirlah $\\frac{@k}{@n}$ (@w) dari @s.', 'Shade $\\frac{@k}{@n}$ (@w) of the @s.', { k: k, n: n, w: word, s: what })
          : t('Arsirlah $\\frac{@k}{@n}$ dari @s.', 'Shade $\\frac{@k}{@n}$ of the @s.', { k: k, n: n, s: what }),
        input: control,
        hint: t('Penyebut @n berarti bangun dibagi @n bagian sama besar. Pembilang @k berarti @k bagian diarsir.', 'The denominator @n means the shape has @n equal parts. The numerator @k means that @p shaded.',
          { n: n, k: k, p: k === 1 ? '1 part is' : k + ' parts are' }),
        solution: [t('Bangun dibagi menjadi @n bagian yang sama besar.', 'The shape is cut into @n equal parts.', { n: n }),
          t('Arsir @k bagian: $\\frac{@k}{@n}$.', 'Shade @p: $\\frac{@k}{@n}$.', { k: k, n: n, p: N.count(k, '', 'part') })],
        explain: explain
      };
    }
  });

  // The shaded part k of n as a choice among the fractions a pupil mistakes it for.
  function named(R, k, n) {
    var f = function (a, b) { return a + '/' + b; };
    var list = [f(n - k, n), f(k, n - k), f(1, n), f(k, n + 1)].filter(function (x) { return x !== f(k, n) && !/\/0$/.test(x); });
    var o = R.options(f(k, n), list, 3);
    return {
      kind: 'choice', answer: o.answer,
      options: o.options.map(function (x) { var p = x.split('/'); return '$\\frac{' + p[0] + '}{' + p[1] + '}$'; }),
      mistake: function (i) {
        var x = o.options[i];
        if (x === f(n - k, n)) return mistake(t('Itu bagian yang tidak diarsir.', 'That is the part that is not shaded.'), t('Pembilang = banyak bagian yang diarsir.', 'The numerator = the number of shaded parts.'));
        if (x === f(k, n - k)) return mistake(t('Penyebut adalah banyak semua bagian, bukan bagian yang tidak diarsir.', 'The denominator is the number of all the parts, not of the parts left white.'),
          t('Hitung semua bagian, yang diarsir juga.', 'Count all the parts, the shaded ones too.'));
        return mistake(t('Hitung lagi bagian-bagiannya.', 'Count the parts again.'), t('Penyebut = semua bagian; pembilang = bagian yang diarsir.', 'Denominator = all the parts; numerator = the shaded parts.'));
      }
    };
  }

  function unitBars(box, list) {
    var s = D.box(box, 820, list.length * 90 + 10);
    D.describe(s, t('Pita pecahan: @l', 'Fraction strips: @l', { l: function (l) {
      return list.map(function (n) { return N.T(t('pita dibagi @n bagian, 1 bagian diwarnai (1/@n)', 'a strip cut into @n parts with 1 part coloured (1/@n)', { n: n }), l); }).join('; ');
    } }));
    list.forEach(function (n, i) {
      var y = 10 + i * 90, w = 700 / n;
      for (var k = 0; k < n; k++) D.svg('rect', { x: 100 + k * w, y: y, width: w, height: 70, fill: k === 0 ? ['#ef6c00', '#1e88e5'][i] : '#fff', stroke: '#334', 'stroke-width': 3 }, s);
      D.text(s, 50, y + 36, '1/' + n, { 'font-size': 30, 'font-weight': 'bold' });
    });
  }
  N.define('MB3022', {
    title: t('Membandingkan Pecahan Satuan', 'Comparing Unit Fractions'),
    intro: t('Pecahan satuan punya pembilang 1.', 'A unit fraction has 1 as its numerator.'),
    make: function (R) {
      var top = R.at(8, 10, 12), a = R.int(2, top), b = R.chance(0.15) ? a : R.int(2, top);
      var SIGNS = ['<', '>', '='];
      // The sign between 1/a and 1/b: the fraction with the larger denominator is the smaller one.
      var sign = a < b ? '>' : a > b ? '<' : '=';
      var ans = SIGNS.indexOf(sign);
      return {
        text: t('Tanda apa yang tepat? $\\frac{1}{@a} \\;\\square\\; \\frac{1}{@b}$', 'Which sign is right? $\\frac{1}{@a} \\;\\square\\; \\frac{1}{@b}$', { a: a, b: b }),
        visual: function (box) { unitBars(box, [a, b]); },
        input: { kind: 'choice', options: SIGNS.map(function (x) { return '$' + x + '$'; }), answer: ans,
          mistake: function (i) {
            if (SIGNS[i] === '=') return mistake(t('Pembilangnya sama-sama 1, tetapi bagiannya tidak sama besar.', 'Both numerators are 1, but the parts are not the same size.'),
              t('Bandingkan panjang bagian berwarna pada kedua pita.', 'Compare the lengths of the coloured parts on the two strips.'));
            if (a === b) return mistake(t('Penyebutnya sama, jadi bagiannya sama besar.', 'The denominators are the same, so the parts are the same size.'),
              t('Pecahan dengan pembilang dan penyebut yang sama bernilai sama.', 'Fractions with the same numerator and denominator are equal.'));
            return mistake(t('Penyebut yang lebih besar bukan berarti pecahan yang lebih besar.', 'A larger denominator does not make a larger fraction.'),
              t('Semakin banyak bagian, semakin kecil setiap bagian: $\\frac{1}{@m}$ lebih kecil daripada $\\frac{1}{@n}$.', 'The more parts, the smaller each part: $\\frac{1}{@m}$ is smaller than $\\frac{1}{@n}$.',
                { m: Math.max(a, b), n: Math.min(a, b) }));
          } },
        hint: t('Bandingkan panjang bagian berwarna. Semakin banyak bagian, semakin kecil setiap bagian.', 'Compare the coloured parts. The more parts there are, the smaller each part is.'),
        solution: [t('$\\frac{1}{@a}$: satu dari @a bagian. $\\frac{1}{@b}$: satu dari @b bagian.', '$\\frac{1}{@a}$: one of @a parts. $\\frac{1}{@b}$: one of @b parts.', { a: a, b: b }),
          a === b ? t('Penyebutnya sama, jadi kedua pecahan sama besar.', 'The denominators are the same, so the fractions are equal.')
            : t('Penyebut yang lebih besar membuat bagian lebih kecil.', 'A bigger denominator makes smaller parts.'),
          t('$\\frac{1}{@a} ' + sign + ' \\frac{1}{@b}$', '$\\frac{1}{@a} ' + sign + ' \\frac{1}{@b}$', { a: a, b: b })],
        explain: t('Untuk pecahan satuan: semakin besar penyebutnya, semakin kecil pecahannya. Sepotong kue yang dibagi 8 lebih kecil daripada yang dibagi 4.',
          'For unit fractions: the bigger the denominator, the smaller the fraction. A slice of a cake cut into 8 is smaller than a slice of one cut into 4.')
      };
    }
  });

  N.define('MB3031', {
    title: t('Melompat Tiga-Tiga dan Lima-Lima', 'Counting in Threes and Fives'),
    intro: t('Pola bilangan naik atau turun dengan lompatan yang sama.', 'A number pattern goes up or down in equal jumps.'),
    make: function (R) {
      // Easy: up in twos, fives or tens; medium: threes and fives, up or down; hard: fours to nines.
      var step = R.pick(R.at([2, 5, 10], [3, 5], [4, 6, 7, 8, 9])), up = R.chance(R.at(1, 0.65, 0.5)), len = 6;
      var start = up ? step * R.int(0, 8) + R.int(0, 2) : step * R.int(8, 16) + R.int(0, 2);
      var seq = [];
      for (var i = 0; i < len; i++) seq.push(start + (up ? 1 : -1) * step * i);
      var gap = R.int(2, len - 1), showRule = R.level === 0;
      return {
        text: t('Bilangan berapa yang hilang pada pola ini?', 'Which number is missing in this pattern?'),
        visual: function (box) {
          var s = D.box(box, len * 150, 170);
          D.describe(s, [t('Pola bilangan: @l.', 'Number pattern: @l.', { l: seq.map(function (v, i) { return i === gap ? '?' : String(v); }).join(', ') }),
            showRule ? t('Lompatan pertama bertanda @r.', 'The first jump is marked @r.', { r: (up ? '+' : '\u2212') + step }) : '']);
          seq.forEach(function (v, i) {
            var x = 75 + i * 150;
            D.svg('rect', { x: x - 55, y: 70, width: 110, height: 80, rx: 14, fill: i === gap ? '#fff3e0' : '#e3f2fd', stroke: i === gap ? '#e5533d' : '#1e88e5', 'stroke-width': 4 }, s);
            D.text(s, x, 112, i === gap ? '?' : String(v), { 'font-size': 38, 'font-weight': 'bold' });
            if (i < len - 1) {
              D.svg('path', { d: 'M' + (x + 10) + ' 62 Q' + (x + 75) + ' 0 ' + (x + 140) + ' 62', fill: 'none', stroke: '#888', 'stroke-width': 3 }, s);
              // The rule is for the pupil to find: only the first jump shows it, and at the easy level.
              if (i === 0 && showRule) D.text(s, x + 75, 22, (up ? '+' : '\u2212') + step, { 'font-size': 26, fill: '#555' });
            }
          });
        },
        input: { kind: 'number', answer: seq[gap], traps: [{ at: seq[gap - 1] + (up ? -1 : 1) * step,
          why: t('Polanya @d, bukan @e.', 'The pattern goes @d, not @e.', { d: up ? t('naik', 'up') : t('turun', 'down'), e: up ? t('turun', 'down') : t('naik', 'up') }),
          hint: t('Bandingkan dua bilangan yang berurutan: bertambah atau berkurang?', 'Compare two numbers next to each other: does it grow or shrink?') }] },
        hint: t('Setiap lompatan @d @s.', 'Each jump @d by @s.', { d: up ? t('bertambah', 'goes up') : t('berkurang', 'goes down'), s: step }),
        solution: [t('Polanya @d @s setiap langkah.', 'The pattern @d by @s each step.', { d: up ? t('bertambah', 'goes up') : t('berkurang', 'goes down'), s: step }),
          t('$@p ' + (up ? '+' : '-') + ' @s = @v$', '$@p ' + (up ? '+' : '-') + ' @s = @v$', { p: seq[gap - 1], s: step, v: seq[gap] }),
          t('Bilangan yang hilang adalah @v.', 'The missing number is @v.', { v: seq[gap] })],
        explain: t('Pada pola bilangan, cari selisih dua bilangan yang berurutan. Selisih itu adalah aturan polanya.',
          'In a number pattern, find the difference between two numbers next to each other. That difference is the rule of the pattern.')
      };
    }
  });

  N.define('MB3041', {
    title: t('Mengukur dengan Penggaris', 'Measuring with a Ruler'),
    intro: t('Penggaris memakai satuan sentimeter (cm).', 'A ruler uses centimetres (cm).'),
    make: function (R) {
      // Easy: from 0; medium: mostly from 0; hard: never from 0.
      var len = R.int(3, R.at(8, 12, 11)), start = R.chance(R.at(1, 0.6, 0)) ? 0 : R.int(1, R.at(3, 3, 4)), U = 56;
      var thing = R.pick([[t('pensil', 'pencil'), '#fbc02d'], [t('krayon', 'crayon'), '#e53935'], [t('penghapus', 'eraser'), '#ec407a'], [t('kunci', 'key'), '#90a4ae'],
        [t('sedotan', 'straw'), '#4dd0e1'], [t('kapur', 'chalk stick'), '#eeeeee'], [t('sisir', 'comb'), '#7e57c2'], [t('paku', 'nail'), '#78909c']]);
      return {
        text: t('Berapa sentimeter panjang @t ini?', 'How many centimetres long is this @t?', { t: thing[0] }),
        visual: function (box) {
          var s = D.box(box, 15 * U + 60, 230);
          D.describe(s, t('Sebuah @t di atas penggaris sentimeter dari 0 sampai 15: ujung kirinya di @a cm, ujung kanannya di @b cm.',
            'A @t above a centimetre ruler from 0 to 15: its left end is at @a cm, its right end at @b cm.', { t: thing[0], a: start, b: start + len }));
          D.svg('rect', { x: 30 + start * U, y: 30, width: len * U, height: 50, rx: 10, fill: thing[1], stroke: '#334', 'stroke-width': 3 }, s);
          D.svg('rect', { x: 10, y: 100, width: 15 * U + 40, height: 110, rx: 8, fill: '#fff8d6', stroke: '#b39b3c', 'stroke-width': 3 }, s);
          for (var mm = 0; mm <= 150; mm++) {
            var x = 30 + mm * U / 10, big = mm % 10 === 0, mid = mm % 5 === 0;
            D.svg('line', { x1: x, y1: 100, x2: x, y2: 100 + (big ? 40 : mid ? 28 : 16), stroke: '#334', 'stroke-width': big ? 3 : 1.5 }, s);
            if (big) D.text(s, x, 168, String(mm / 10), { 'font-size': 26 });
          }
          D.text(s, 15 * U + 20, 198, 'cm', { 'font-size': 22 });
          [start, start + len].forEach(function (v) { D.svg('line', { x1: 30 + v * U, y1: 30, x2: 30 + v * U, y2: 140, stroke: '#e5533d', 'stroke-width': 2, 'stroke-dasharray': '6 5' }, s); });
        },
        input: { kind: 'number', answer: len, unit: 'cm', traps: start ? [{ at: start + len,
          why: t('Itu angka di ujung kanan. Ujung kirinya tidak di 0.', 'That is the number at the right end. The left end is not at 0.'),
          hint: t('Kurangkan angka ujung kiri dari angka ujung kanan.', 'Subtract the number at the left end from the number at the right end.') }] : [] },
        hint: start ? t('Ujung kiri tidak di angka 0. Kurangkan angka ujung kiri dari angka ujung kanan.', 'The left end is not at 0. Subtract the number at the left end from the number at the right end.')
          : t('Ujung kiri di angka 0, jadi baca angka di ujung kanan.', 'The left end is at 0, so read the number at the right end.'),
        solution: [t('Ujung kiri di @a cm, ujung kanan di @b cm.', 'Left end at @a cm, right end at @b cm.', { a: start, b: start + len }),
          t('$@b - @a = @l$ cm', '$@b - @a = @l$ cm', { a: start, b: start + len, l: len })],
        explain: t('Saat mengukur, letakkan ujung benda tepat di angka 0. Jika tidak, panjangnya adalah selisih angka kedua ujung.',
          'When measuring, put one end of the object exactly at 0. If it is not at 0, the length is the difference between the numbers at the two ends.')
      };
    }
  });

  N.define('MB3042', {
    title: t('Keliling Persegi dan Persegi Panjang', 'Perimeter'),
    intro: t('Keliling adalah panjang seluruh sisi yang mengelilingi bangun.', 'The perimeter is the total length of all the sides around a shape.'),
    make: function (R) {
      var square = R.chance(0.4), p = R.int(R.at(3, 3, 8), R.at(10, 15, 25)), l = square ? p : R.int(2, R.at(7, 12, 20));
      // The length is the longer side, as it is drawn.
      if (!square && l > p) { var sw = l; l = p; p = sw; }
      if (!square && l === p) l = p - 1;
      if (l < 2) { p += 1; l = 2; }
      var K = 2 * (p + l);
      return {
        text: square ? t('Berapa keliling persegi dengan sisi @p cm?', 'What is the perimeter of a square with sides of @p cm?', { p: p })
          : t('Berapa keliling persegi panjang dengan panjang @p cm dan lebar @l cm?', 'What is the perimeter of a rectangle @p cm long and @l cm wide?', { p: p, l: l }),
        visual: function (box) {
          var sc = Math.min(40, 520 / p, 240 / l), w = p * sc, h = l * sc;
          var s = D.box(box, w + 200, h + 120);
          D.describe(s, t('@s; sisi atas dan bawah @p cm, sisi kiri dan kanan @l cm', 'A @s; the top and bottom sides @p cm, the left and right sides @l cm',
            { s: square ? t('Persegi', 'square') : t('Persegi panjang', 'rectangle'), p: p, l: l }));
          D.svg('rect', { x: 100, y: 50, width: w, height: h, fill: '#e3f2fd', stroke: '#1e88e5', 'stroke-width': 5 }, s);
          D.text(s, 100 + w / 2, 28, p + ' cm', { 'font-size': 28 });
          D.text(s, 100 + w / 2, h + 80, p + ' cm', { 'font-size': 28 });
          D.text(s, 50, 50 + h / 2, l + ' cm', { 'font-size': 28 });
          D.text(s, 150 + w, 50 + h / 2, l + ' cm', { 'font-size': 28 });
        },
        input: { kind: 'number', answer: K, unit: 'cm', traps: [
          { at: square ? 2 * p : p + l, why: t('Kamu baru menjumlahkan dua sisi. Keliling mengitari keempat sisi.', 'You added only two sides. The perimeter goes round all four.'),
            hint: t('Jumlahkan keempat sisinya.', 'Add all four sides.') },
          { at: p * l, why: t('Itu luasnya, bukan kelilingnya.', 'That is the area, not the perimeter.'),
            hint: t('Keliling = jumlah panjang semua sisi.', 'Perimeter = the lengths of all the sides added up.') }] },
        hint: square ? t('Persegi punya 4 sisi yang sama panjang.', 'A square has 4 equal sides.') : t('Jumlahkan keempat sisinya: dua panjang dan dua lebar.', 'Add all four sides: two lengths and two widths.'),
        solution: square ? [t('$K = 4 \\times s$', '$P = 4 \\times s$'), t('$K = 4 \\times @p = @k$ cm', '$P = 4 \\times @p = @k$ cm', { p: p, k: K })]
          : [t('$K = 2 \\times (p + l)$', '$P = 2 \\times (l + w)$'), t('$K = 2 \\times (@p + @l) = 2 \\times @s = @k$ cm', '$P = 2 \\times (@p + @l) = 2 \\times @s = @k$ cm', { p: p, l: l, s: p + l, k: K })],
        explain: t('Keliling diukur dengan satuan panjang (cm, m). Bayangkan semut berjalan sekali mengitari tepi bangun: jarak yang ditempuhnya adalah keliling.',
          'Perimeter is measured in units of length (cm, m). Imagine an ant walking once around the edge of the shape: the distance it walks is the perimeter.')
      };
    }
  });

  var POLY_NAMES = { 3: t('segitiga', 'triangle'), 4: t('segi empat', 'quadrilateral'), 5: t('segi lima', 'pentagon'), 6: t('segi enam', 'hexagon'), 7: t('segi tujuh', 'heptagon'),
    8: t('segi delapan', 'octagon'), 9: t('segi sembilan', 'nonagon'), 10: t('segi sepuluh', 'decagon') };
  function polygon(R, n) {
    var rot = Math.random() * Math.PI, pts = [];
    for (var i = 0; i < n; i++) {
      var a = rot + i * 2 * Math.PI / n, r = 140 * (0.8 + Math.random() * 0.2);
      pts.push([200 + r * Math.cos(a), 180 + r * Math.sin(a)]);
    }
    return pts;
  }
  function drawPolygon(box, pts, x0) {
    var s = D.box(box, 400, 360), count = 0;
    D.describe(s, t('Sebuah bangun datar dengan @n titik sudut dan @n sisi lurus', 'A flat shape with @n corners and @n straight sides', { n: pts.length }));
    D.svg('path', { d: 'M' + pts.map(function (p) { return p.join(' '); }).join(' L') + 'Z', fill: '#e8f5e9', stroke: '#2e7d32', 'stroke-width': 6, 'stroke-linejoin': 'round' }, s);
    pts.forEach(function (p) {
      var c = D.svg('circle', { cx: p[0], cy: p[1], r: 18, fill: '#fff', stroke: '#2e7d32', 'stroke-width': 4, class: 'tap' }, s);
      c.addEventListener('pointerdown', function (ev) {
        ev.preventDefault();
        if (c.getAttribute('fill') !== '#fff') return;
        c.setAttribute('fill', '#e5533d');
        D.text(s, p[0], p[1] - 34, String(++count), { 'font-size': 26, 'font-weight': 'bold', fill: '#c0392b' });
      });
    });
    return s;
  }
  N.define('MB3051', {
    title: t('Menghitung Sisi dan Titik Sudut', 'Counting Sides and Corners'),
    intro: t('Klik setiap titik sudut untuk menandainya saat menghitung.', 'Click each corner to mark it while you count.'),
    make: function (R) {
      // Easy: three to six sides; medium: to eight; hard: five to ten. Counting sides or corners, naming
      // the shape, sides from corners without a picture, and the sides of two shapes together.
      var lo = R.at(3, 3, 5), hi = R.at(6, 8, 10), n = R.int(lo, hi), kind = R.pick(['sides', 'corners', 'name', 'told', 'two']);
      var pts = polygon(R, n);
      var explain = t('Pada setiap segi banyak, banyak sisi sama dengan banyak titik sudut. Nama bangunnya mengikuti banyak sisi: segitiga, segi empat, segi lima, dan seterusnya.',
        'In every polygon, the number of sides equals the number of corners. Its name comes from the number of sides: triangle, quadrilateral, pentagon and so on.');
      var same = t('Banyak sisi sama dengan banyak titik sudut.', 'The number of sides equals the number of corners.');
      if (kind === 'name') {
        var names = [];
        for (var k = lo; k <= hi; k++) names.push(k);
        var o = R.options(n, R.shuffle(names.filter(function (x) { return x !== n; })), 4);
        return {
          text: t('Apa nama bangun ini?', 'What is this shape called?'),
          key: 'name' + n,
          visual: function (box) { drawPolygon(box, pts); },
          input: { kind: 'choice', options: o.options.map(function (x) { return POLY_NAMES[x]; }), answer: o.answer,
            mistake: function (i) {
              var x = o.options[i];
              return mistake(t('Bangun itu punya @x sisi. Hitung lagi.', 'That shape has @x sides. Count again.', { x: x }),
                t('Mulai dari satu titik sudut yang kamu tandai, lalu berputar sampai kembali.', 'Start at one corner you have marked and go round until you are back.'));
            } },
          hint: t('Hitung sisinya dulu. Nama bangun mengikuti banyak sisi.', 'Count its sides first. The name comes from the number of sides.'),
          solution: [t('Bangun ini punya @n sisi.', 'This shape has @n sides.', { n: n }), t('Jadi namanya @s.', 'So it is called a @s.', { s: POLY_NAMES[n] })],
          explain: explain
        };
      }
      if (kind === 'told') {
        return {
          text: t('Sebuah @s punya @n titik sudut. Berapa banyak sisinya?', 'A @s has @n corners. How many sides does it have?', { s: POLY_NAMES[n], n: n }),
          input: { kind: 'number', answer: n },
          hint: same,
          solution: [same, t('Jadi @s punya @n sisi.', 'So a @s has @n sides.', { s: POLY_NAMES[n], n: n })],
          explain: explain
        };
      }
      if (kind === 'two') {
        var m = R.int(lo, hi), pts2 = polygon(R, m);
        return {
          text: t('Berapa banyak sisi kedua bangun ini seluruhnya?', 'How many sides do these two shapes have altogether?'),
          key: 'two' + n + ',' + m,
          visual: function (box) { drawPolygon(box, pts); drawPolygon(box, pts2); },
          input: { kind: 'number', answer: n + m, op: { op: '+', a: n, b: m } },
          hint: t('Hitung sisi setiap bangun, lalu jumlahkan.', 'Count the sides of each shape, then add.'),
          solution: [t('Bangun pertama: @n sisi. Bangun kedua: @m sisi.', 'First shape: @n sides. Second shape: @m sides.', { n: n, m: m }),
            t('$@n + @m = @s$', '$@n + @m = @s$', { n: n, m: m, s: n + m })],
          explain: explain
        };
      }
      var askSides = kind === 'sides';
      return {
        text: askSides ? t('Berapa banyak sisi bangun ini?', 'How many sides does this shape have?') : t('Berapa banyak titik sudut bangun ini?', 'How many corners (vertices) does this shape have?'),
        key: kind + n,
        visual: function (box) { drawPolygon(box, pts); },
        input: { kind: 'number', answer: n },
        hint: askSides ? t('Sisi adalah garis lurus pada tepi bangun. Hitung dari satu titik sudut dan berputar sampai kembali.', 'A side is a straight edge of the shape. Count from one corner all the way round until you are back.')
          : t('Titik sudut adalah tempat dua sisi bertemu.', 'A corner is where two sides meet.'),
        solution: [t('Bangun ini disebut @s.', 'It is called a @s.', { s: POLY_NAMES[n] }),
          askSides ? t('Bangun ini punya @n sisi (dan @n titik sudut).', 'It has @n corners and @n sides.', { n: n })
            : t('Bangun ini punya @n sisi dan @n titik sudut.', 'It has @n sides and @n corners.', { n: n })],
        explain: explain
      };
    }
  });

  var PETS = [['fish', t('Ikan', 'Fish')], ['cat', t('Kucing', 'Cats')], ['flower', t('Bunga', 'Flowers')], ['star', t('Stiker', 'Stickers')]];
  N.define('MB3061', {
    title: t('Satu Gambar Mewakili Lima', 'One Picture Stands for Five'),
    intro: t('Pada piktogram ini, satu gambar utuh mewakili 5 benda.', 'In this pictogram, one whole picture stands for 5 things.'),
    make: function (R) {
      var cats = R.shuffle(PETS).slice(0, 3), vals = cats.map(function () { return 5 * R.int(1, 8); });
      var i = R.int(0, 2);
      var rows = cats.map(function (c, k) { return { label: c[1], icon: c[0], value: vals[k] }; });
      var askPictures = R.chance(0.3);
      var n = 5 * R.int(2, 9);
      if (askPictures) {
        return {
          text: t('Berapa gambar yang diperlukan untuk menunjukkan @n benda?', 'How many pictures are needed to show @n things?', { n: n }),
          visual: function (box) { D.pictogram(box, rows, { unit: 5 }); },
          input: { kind: 'number', answer: n / 5 },
          hint: t('Setiap gambar = 5. Berapa kali 5 sama dengan @n?', 'Each picture = 5. How many fives make @n?', { n: n }),
          solution: [t('$@n : 5 = @k$', '$@n : 5 = @k$', { n: n, k: n / 5 }), t('Diperlukan @k gambar.', '@k pictures are needed.', { k: n / 5 })],
          explain: t('Jika satu gambar mewakili 5, banyak gambar = banyak benda dibagi 5.', 'If one picture stands for 5, the number of pictures = the number of things divided by 5.')
        };
      }
      return {
        text: t('Berapa banyak @c menurut piktogram?', 'How many @c does the pictogram show?', { c: cats[i][1] }),
        visual: function (box) { D.pictogram(box, rows, { unit: 5 }); },
        input: { kind: 'number', answer: vals[i] },
        hint: t('Hitung gambar pada baris itu, lalu kalikan dengan 5.', 'Count the pictures in that row, then multiply by 5.'),
        solution: [t('Baris @c berisi @k gambar.', 'The @c row has @p.', { c: cats[i][1], k: vals[i] / 5, p: N.count(vals[i] / 5, '', 'picture') }),
          t('$@k \\times 5 = @v$', '$@k \\times 5 = @v$', { k: vals[i] / 5, v: vals[i] })],
        explain: t('Piktogram dengan satu gambar mewakili 5 menghemat tempat ketika datanya besar. Selalu baca keterangan nilai satu gambar sebelum menghitung.',
          'A pictogram where one picture stands for 5 saves space when the numbers are big. Always read what one picture is worth before counting.')
      };
    }
  });

  // Cards to put in order, shuffled until they are not in the asked order yet; value(x) gives a card's value.
  function unordered(R, list, desc, value) {
    var v = value || function (x) { return x; };
    var isRight = function (a) { for (var i = 0; i + 1 < a.length; i++) if (desc ? v(a[i]) < v(a[i + 1]) : v(a[i]) > v(a[i + 1])) return false; return true; };
    var shown = R.shuffle(list);
    for (var i = 0; i < 20 && isRight(shown); i++) shown = R.shuffle(list);
    return isRight(shown) ? shown.slice().reverse() : shown;
  }
  // The cards' indices in the order given by key (smallest key first), ties by index.
  function ranked(list, key) {
    return list.map(function (x, i) { return i; }).sort(function (a, b) { return key(list[a]) - key(list[b]) || a - b; });
  }
  function fracTex(f) { return '\\frac{' + f[0] + '}{' + f[1] + '}'; }
  // One strip per fraction, in the order the cards are shown, its numerator's parts coloured.
  function fracStrips(box, list) {
    var s = D.box(box, 820, list.length * 80 + 10);
    D.describe(s, t('Pita pecahan: @l', 'Fraction strips: @l', { l: function (l) {
      return list.map(function (f) { return N.T(t('@a dari @b bagian diwarnai (@a/@b)', '@a of @b parts coloured (@a/@b)', { a: f[0], b: f[1] }), l); }).join('; ');
    } }));
    list.forEach(function (f, i) {
      var y = 10 + i * 80, w = 700 / f[1];
      for (var k = 0; k < f[1]; k++) D.svg('rect', { x: 100 + k * w, y: y, width: w, height: 62, fill: k < f[0] ? ['#ef6c00', '#1e88e5', '#2eaa6a'][i % 3] : '#fff', stroke: '#334', 'stroke-width': 3 }, s);
      D.text(s, 50, y + 32, f[0] + '/' + f[1], { 'font-size': 30, 'font-weight': 'bold' });
    });
  }

  N.define('MB3023', {
    title: t('Mengurutkan Pecahan Berpenyebut Sama', 'Ordering Fractions with the Same Denominator'),
    intro: t('Penyebut sama: bandingkan pembilangnya. Pembilang 1: bandingkan penyebutnya.', 'Same denominator: compare the numerators. Numerator 1: compare the denominators.'),
    make: function (R) {
      // Easy: three fractions with one denominator to 8, smallest first; medium: four, to 12, either way;
      // hard: five, or unit fractions, where the larger denominator is the smaller fraction.
      var n = R.at(3, 4, 5), desc = R.level > 0 && R.chance(0.5), unit = R.level === 2 && R.chance(0.4), list = [];
      var d = R.int(R.at(4, 6, 8), R.at(8, 12, 12));
      if (unit) {
        var dens = R.shuffle([2, 3, 4, 5, 6, 8, 10, 12]).slice(0, 4);
        list = dens.map(function (x) { return [1, x]; });
      } else {
        var nums = R.shuffle(Array.apply(null, { length: d - 1 }).map(function (x, i) { return i + 1; })).slice(0, n);
        list = nums.map(function (a) { return [a, d]; });
      }
      var value = function (f) { return f[0] / f[1]; };
      var shown = unordered(R, list, desc, value);
      var right = ranked(shown, function (f) { return desc ? -value(f) : value(f); });
      var traps = [];
      if (unit) {
        traps.push({ at: ranked(shown, function (f) { return desc ? -f[1] : f[1]; }),
          why: t('Kamu mengurutkan menurut penyebutnya.', 'You ordered by the denominators.'),
          hint: t('Semakin banyak bagian, semakin kecil setiap bagian: $\\frac{1}{8}$ lebih kecil daripada $\\frac{1}{2}$.', 'The more parts, the smaller each part: $\\frac{1}{8}$ is less than $\\frac{1}{2}$.') });
      }
      var sign = desc ? '>' : '<';
      var chain = right.map(function (i) { return fracTex(shown[i]); }).join(' ' + sign + ' ');
      var dirText = desc ? t('dari yang terbesar sampai yang terkecil', 'from the largest to the smallest') : t('dari yang terkecil sampai yang terbesar', 'from the smallest to the largest');
      return {
        text: t('Urutkan pecahan @d.', 'Put the fractions in order @d.', { d: dirText }),
        visual: R.level === 0 ? function (box) { fracStrips(box, shown); } : undefined,
        input: { kind: 'order', items: shown, order: desc ? 'desc' : 'asc', traps: traps },
        hint: unit ? t('Pembilangnya sama-sama 1. Semakin besar penyebutnya, semakin kecil pecahannya.', 'All numerators are 1. The larger the denominator, the smaller the fraction.')
          : t('Penyebutnya sama, jadi bagiannya sama besar. Bandingkan pembilangnya: banyak bagian yang diambil.', 'The denominators are the same, so the parts are the same size. Compare the numerators: how many parts are taken.'),
        solution: unit ? [t('Semua pecahan punya pembilang 1: satu bagian dari sebuah benda yang dibagi sama besar.', 'Every fraction has 1 as its numerator: one part of a whole cut into equal parts.'),
          t('Benda yang dibagi menjadi lebih banyak bagian punya bagian yang lebih kecil.', 'A whole cut into more parts has smaller parts.'),
          t('Urutannya: $@c$', 'The order: $@c$', { c: chain })]
          : [t('Semua pecahan berpenyebut @d, jadi setiap bagian sama besar.', 'All fractions have the denominator @d, so every part is the same size.', { d: d }),
            desc ? t('Pembilang yang lebih besar berarti pecahan yang lebih besar: urutkan pembilangnya dari yang terbesar.', 'A larger numerator means a larger fraction: order the numerators from the largest.')
              : t('Pembilang yang lebih besar berarti pecahan yang lebih besar: urutkan pembilangnya dari yang terkecil.', 'A larger numerator means a larger fraction: order the numerators from the smallest.'),
            t('Urutannya: $@c$', 'The order: $@c$', { c: chain })],
        explain: t('Pecahan berpenyebut sama dibandingkan dari pembilangnya, karena bagiannya sama besar. Pecahan berpembilang 1 dibandingkan dari penyebutnya: penyebut yang lebih besar berarti bagian yang lebih kecil.',
          'Fractions with the same denominator are compared by their numerators, since the parts are the same size. Fractions with the numerator 1 are compared by their denominators: a larger denominator means a smaller part.')
      };
    }
  });

  // Shapes to sort by a property, each drawn round (0, 0) within 40 units.
  function shapePath(pts) { return 'M' + pts.map(function (p) { return p[0].toFixed(1) + ' ' + p[1].toFixed(1); }).join(' L') + 'Z'; }
  function regular(n, r, turn) {
    var pts = [];
    for (var i = 0; i < n; i++) { var a = (turn || 0) - Math.PI / 2 + i * 2 * Math.PI / n; pts.push([r * Math.cos(a), r * Math.sin(a)]); }
    return pts;
  }
  var NAMED_SHAPES = {
    square: { name: t('persegi', 'square'), right: true, pts: [[-28, -28], [28, -28], [28, 28], [-28, 28]] },
    rectangle: { name: t('persegi panjang', 'rectangle'), right: true, pts: [[-38, -20], [38, -20], [38, 20], [-38, 20]] },
    rightTriangle: { name: t('segitiga siku-siku', 'right triangle'), right: true, pts: [[-30, -32], [-30, 30], [34, 30]] },
    rightTrapezium: { name: t('trapesium siku-siku', 'right trapezium'), right: true, pts: [[-34, -24], [8, -24], [34, 24], [-34, 24]] },
    equilateral: { name: t('segitiga sama sisi', 'equilateral triangle'), right: false, pts: regular(3, 38) },
    parallelogram: { name: t('jajargenjang', 'parallelogram'), right: false, pts: [[-22, -22], [38, -22], [22, 22], [-38, 22]] },
    rhombus: { name: t('belah ketupat', 'rhombus'), right: false, pts: [[0, -38], [26, 0], [0, 38], [-26, 0]] },
    pentagon: { name: t('segi lima', 'pentagon'), right: false, pts: regular(5, 36) },
    hexagon: { name: t('segi enam', 'hexagon'), right: false, pts: regular(6, 36) },
    trapezium: { name: t('trapesium sama kaki', 'isosceles trapezium'), right: false, pts: [[-18, -22], [18, -22], [38, 22], [-38, 22]] }
  };
  var SIDE_GROUPS = { 3: t('Segitiga', 'Triangles'), 4: t('Segi empat', 'Quadrilaterals'), 5: t('Segi lima', 'Pentagons'), 6: t('Segi enam', 'Hexagons') };
  var LETTERS = 'ABCDEFGH';
  function shapeDraw(pts, colour) {
    return function (g) { D.svg('path', { d: shapePath(pts), fill: colour, stroke: '#2e5d8a', 'stroke-width': 4, 'stroke-linejoin': 'round' }, g); };
  }
  // A polygon with n corners, not regular: corners at uneven turns and distances.
  function oddPolygon(R, n) {
    var pts = [], turn = Math.random() * Math.PI * 2;
    for (var i = 0; i < n; i++) {
      var a = turn + (i + (Math.random() - 0.5) * 0.5) * 2 * Math.PI / n, r = 30 + Math.random() * 8;
      pts.push([r * Math.cos(a), r * Math.sin(a)]);
    }
    return pts;
  }

  N.define('MB3052', {
    title: t('Mengelompokkan Bangun Datar', 'Sorting Flat Shapes'),
    intro: t('Perhatikan ciri setiap bangun: banyak sisi dan sudutnya.', 'Look at what each shape has: its sides and its corners.'),
    make: function (R) {
      // Easy: triangles and quadrilaterals; medium: three side counts or right angles; hard: four side
      // counts or right angles among eight shapes.
      var byRight = R.level > 0 && R.chance(R.at(0, 0.4, 0.5)), n = R.at(5, 6, 8), items, groups, colours = ['#bbdefb', '#c8e6c9', '#ffe0b2', '#f8bbd0'];
      if (byRight) {
        var keys = R.shuffle(Object.keys(NAMED_SHAPES));
        var yes = keys.filter(function (k) { return NAMED_SHAPES[k].right; }), no = keys.filter(function (k) { return !NAMED_SHAPES[k].right; });
        var pickYes = R.int(2, Math.min(4, n - 2));
        var chosen = R.shuffle(yes.slice(0, pickYes).concat(no.slice(0, n - pickYes)));
        groups = [t('Punya sudut siku-siku', 'Has a right angle'), t('Tidak punya sudut siku-siku', 'Has no right angle')];
        items = chosen.map(function (k, i) {
          var sh = NAMED_SHAPES[k];
          return { label: LETTERS[i], caption: LETTERS[i], group: sh.right ? 0 : 1, shape: k, draw: shapeDraw(sh.pts, colours[i % 4]),
            alt: t('bangun @l, @s', 'shape @l, a @s', { l: LETTERS[i], s: sh.name }) };
        });
      } else {
        var counts = R.at([3, 4], [3, 4, 5], [3, 4, 5, 6]);
        groups = counts.map(function (c) { return SIDE_GROUPS[c]; });
        var sides = counts.slice();
        while (sides.length < n) sides.push(R.pick(counts));
        sides = R.shuffle(sides);
        items = sides.map(function (c, i) {
          return { label: LETTERS[i], caption: LETTERS[i], group: counts.indexOf(c), sides: c, draw: shapeDraw(oddPolygon(R, c), colours[i % 4]),
            alt: t('bangun @l, @c', 'shape @l, @c', { l: LETTERS[i], c: N.count(c, 'sisi', 'side') }) };
        });
      }
      var last = function (l) {
        return groups.map(function (name, g) {
          return N.T(name, l) + ': ' + items.filter(function (x) { return x.group === g; }).map(function (x) { return x.label; }).join(', ') + '.';
        }).join(' ');
      };
      return {
        text: byRight ? t('Kelompokkan bangun-bangun ini: punya sudut siku-siku atau tidak?', 'Sort these shapes: does each have a right angle or not?')
          : t('Kelompokkan bangun-bangun ini menurut banyak sisinya.', 'Sort these shapes by their number of sides.'),
        input: { kind: 'sort', items: items, groups: groups, noun: ['bangun', 'shape'] },
        hint: byRight ? t('Sudut siku-siku seperti sudut buku atau sudut meja. Periksa setiap sudut bangun.', 'A right angle is like the corner of a book or a table. Check every corner of the shape.')
          : t('Hitung sisinya sambil menunjuk setiap sisi satu kali.', 'Count the sides, pointing at each side once.'),
        solution: [byRight ? t('Periksa setiap sudut dengan sudut buku: sudut siku-siku pas dengan sudut buku.', 'Check each corner with the corner of a book: a right angle fits it exactly.')
          : t('Hitung sisi setiap bangun: @s.', 'Count the sides of each shape: @s.', { s: function (l) { return items.map(function (x) { return x.label + ' ' + N.T(N.count(x.sides, 'sisi', 'side'), l); }).join(', '); } }),
          { id: last('id'), en: last('en') }],
        explain: byRight ? t('Persegi dan persegi panjang punya empat sudut siku-siku. Segitiga siku-siku dan trapesium siku-siku punya sudut siku-siku juga. Jajargenjang, belah ketupat, dan segi lima beraturan tidak punya.',
          'Squares and rectangles have four right angles. A right triangle and a right trapezium have right angles too. Parallelograms, rhombuses and regular pentagons have none.')
          : t('Bangun datar dinamai menurut banyak sisinya: segitiga punya 3 sisi, segi empat 4, segi lima 5, dan segi enam 6.',
            'Flat shapes are named by their number of sides: a triangle has 3, a quadrilateral 4, a pentagon 5 and a hexagon 6.')
      };
    }
  });

  N.define('MB3072', {
    title: t('Mengurutkan Bilangan sampai 10.000', 'Ordering Numbers to 10,000'),
    intro: t('Bandingkan dari angka yang paling kiri: ribuan, ratusan, puluhan, lalu satuan.', 'Compare from the leftmost digit: thousands, hundreds, tens, then ones.'),
    make: function (R) {
      // Easy: four numbers to 1.000; medium: four four-digit numbers with the same thousands, either way;
      // hard: five numbers made of the same four digits, either way.
      var n = R.at(4, 4, 5), desc = R.level > 0 && R.chance(0.5), list = [], seen = {};
      var add = function (x) { if (x >= 100 && x <= 10000 && !seen[x]) { seen[x] = true; list.push(x); } };
      if (R.level === 0) {
        while (list.length < n) add(R.int(100, 999));
      } else if (R.level === 1) {
        var th = R.int(1, 9) * 1000, h = R.int(0, 9) * 100;
        while (list.length < n) add(th + (R.chance(0.5) ? h : R.int(0, 9) * 100) + R.int(0, 99));
      } else {
        var digits = R.shuffle([1, 2, 3, 4, 5, 6, 7, 8, 9]).slice(0, 4);
        while (list.length < n) {
          var d = R.shuffle(digits);
          add(d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3]);
        }
      }
      var shown = unordered(R, list, desc);
      var sorted = list.slice().sort(function (x, y) { return desc ? y - x : x - y; });
      var right = ranked(shown, function (x) { return desc ? -x : x; });
      // Ordered by the last digits first: the thousands read last.
      var byOnes = ranked(shown, function (x) { return desc ? -(x % 100) * 10000 - x : (x % 100) * 10000 + x; });
      var traps = byOnes.join() !== right.join() ? [{ at: byOnes, why: t('Kamu mulai dari angka paling kanan.', 'You started from the rightmost digits.'),
        hint: t('Bandingkan angka yang paling kiri dulu: angka ribuan (atau ratusan) paling menentukan.', 'Compare the leftmost digits first: the thousands (or hundreds) count most.') }] : [];
      var top = Math.max.apply(null, list) >= 1000 ? t('ribuan', 'thousands') : t('ratusan', 'hundreds');
      var sign = desc ? '>' : '<';
      var fm = function (l) { return sorted.map(function (x) { return N.fmt(x, l); }).join(' ' + sign + ' '); };
      return {
        text: desc ? t('Urutkan bilangan dari yang terbesar sampai yang terkecil.', 'Put the numbers in order from the largest to the smallest.')
          : t('Urutkan bilangan dari yang terkecil sampai yang terbesar.', 'Put the numbers in order from the smallest to the largest.'),
        input: { kind: 'order', items: shown, order: desc ? 'desc' : 'asc', traps: traps },
        hint: t('Bandingkan angka @p dulu. Jika sama, bandingkan angka di sebelah kanannya.', 'Compare the @p digits first. When they are the same, compare the next digit to the right.', { p: top }),
        solution: [t('Tulis bilangan-bilangan itu rata kanan, lalu bandingkan angka @p.', 'Write the numbers lined up on the right, then compare the @p digits.', { p: top }),
          t('Jika angka @p sama, bandingkan ratusan, lalu puluhan, lalu satuan.', 'When the @p digits are the same, compare the hundreds, then the tens, then the ones.', { p: top }),
          { id: 'Urutannya: ' + fm('id'), en: 'The order: ' + fm('en') }],
        explain: t('Bilangan dibandingkan dari angka yang nilai tempatnya paling besar. Bilangan empat angka selalu lebih besar daripada bilangan tiga angka.',
          'Numbers are compared from the digit with the largest place value. A four-digit number is always larger than a three-digit number.')
      };
    }
  });
})();
