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
  // named: chosen from options (easy) or written (medium); hard: fifths to twelfths, mostly more than one
  // part, and the part left white named too.
  N.define('MB3021', {
    title: t('Setengah, Sepertiga, dan Seperempat', 'Halves, Thirds and Quarters'),
    intro: t('Bangun dibagi menjadi bagian-bagian yang sama besar.', 'The shape is cut into equal parts.'),
    make: function (R) {
      var n = R.pick(R.at([2, 3, 4], [2, 3, 4], [5, 6, 8, 10, 12])), k = R.level === 2 && R.chance(0.75) ? R.int(2, n - 1) : R.int(1, n - 1);
      var white = R.level === 2 && R.chance(0.35);
      var shape = R.pick(n % 2 === 0 && n > 2 ? ['circle', 'bar', 'grid'] : ['circle', 'bar']);
      var word = FRACTION_WORDS[k + '/' + n];
      var what = { circle: t('lingkaran', 'circle'), bar: t('pita', 'strip'), grid: t('persegi panjang', 'rectangle') }[shape];
      var control = { kind: 'shade', parts: n, answer: k, shape: shape === 'circle' ? 'circle' : 'bar', cols: shape === 'grid' ? n / 2 : undefined, rows: shape === 'grid' ? 2 : undefined };
      var explain = t('Pecahan $\\frac{a}{b}$ berarti a bagian dari b bagian yang sama besar. Bilangan bawah (penyebut) menyebut banyaknya bagian, bilangan atas (pembilang) menyebut bagian yang diambil.',
        'The fraction $\\frac{a}{b}$ means a parts out of b equal parts. The bottom number (denominator) tells how many parts there are; the top number (numerator) tells how many are taken.');
      if (R.chance(0.5)) {
        // Name the fraction the drawing shows.
        return {
          text: white ? t('Berapa bagian dari @s yang tidak diarsir? Tulis sebagai pecahan.', 'What fraction of the @s is not shaded?', { s: what })
            : R.level === 0 ? t('Pecahan mana yang menunjukkan bagian @s yang diarsir?', 'Which fraction of the @s is shaded?', { s: what })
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
          input: white ? { kind: 'fraction', answer: [n - k, n], simplest: false, mixed: false, traps: n - k === k ? [] : [{ at: k + '/' + n,
            why: t('Itu bagian yang diarsir.', 'That is the shaded part.'),
            hint: t('Hitung bagian yang putih.', 'Count the white parts.') }] }
            : R.level === 0 ? named(R, k, n) : { kind: 'fraction', answer: [k, n], simplest: false, mixed: false, traps: [{ at: (n - k) + '/' + n,
            why: t('Itu bagian yang tidak diarsir.', 'That is the part that is not shaded.'),
            hint: t('Pembilang = banyak bagian yang diarsir.', 'The numerator = the number of shaded parts.') }] },
          hint: t('Hitung semua bagian (penyebut), lalu bagian yang diarsir (pembilang).', 'Count all the parts (denominator), then the shaded parts (numerator).'),
          solution: white ? [t('Ada @n bagian yang sama besar; @k diarsir, jadi @w tidak diarsir.', 'There are @n equal parts; @k shaded, so @w not shaded.', { n: n, k: k, w: n - k }),
            t('Jadi yang tidak diarsir $\\frac{@w}{@n}$.', 'So $\\frac{@w}{@n}$ is not shaded.', { w: n - k, n: n })]
            : [t('Ada @n bagian yang sama besar; @k diarsir.', 'There are @n equal parts; @k shaded.', { n: n, k: k }),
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
      // Easy: up in twos, fives or tens; medium: threes and fives, up or down; hard: fours to nines, or
      // 25, 50 and 100 to a thousand, starting off their multiples.
      var step = R.pick(R.at([2, 5, 10], [3, 5], [4, 6, 7, 8, 9, 25, 50, 100, 25, 50, 100])), up = R.chance(R.at(1, 0.65, 0.5)), len = 6;
      var start = up ? step * R.int(0, 8) + R.int(0, 2) : step * R.int(8, 16) + R.int(0, 2);
      if (R.level === 2) {
        var off = step >= 25 ? R.int(1, step / 5 - 1) * 5 : R.int(1, step - 1);
        start = (up ? step * R.int(0, step >= 25 ? Math.floor(400 / step) : 8) : step * R.int(5, step >= 25 ? Math.floor(900 / step) - 1 : 16)) + off;
      }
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
  // A polygon with uneven sides and corners, sometimes with a corner pointing inwards; no corner so flat
  // that it could be missed, no side too short to see.
  function irregular(R, n) {
    for (var tries = 0; tries < 200; tries++) {
      var angles = [], pts = [];
      for (var i = 0; i < n; i++) angles.push((i + 0.15 + Math.random() * 0.7) * 2 * Math.PI / n);
      var dent = n >= 5 && Math.random() < 0.5 ? Math.floor(Math.random() * n) : -1;
      for (var j = 0; j < n; j++) {
        var r = j === dent ? 70 + Math.random() * 20 : 110 + Math.random() * 50;
        pts.push([200 + r * Math.cos(angles[j]), 180 + r * Math.sin(angles[j])]);
      }
      var ok = pts.every(function (p, k) {
        var a = pts[(k + n - 1) % n], b = pts[(k + 1) % n];
        var u = [a[0] - p[0], a[1] - p[1]], v = [b[0] - p[0], b[1] - p[1]];
        var lu = Math.hypot(u[0], u[1]), lv = Math.hypot(v[0], v[1]);
        var turn = Math.acos((u[0] * v[0] + u[1] * v[1]) / (lu * lv)) * 180 / Math.PI;
        return lv > 70 && turn < 145 && turn > 30;
      });
      if (ok && pts.every(function (p) { return p[0] > 30 && p[0] < 370 && p[1] > 30 && p[1] < 340; })) return pts;
    }
    return polygon(R, n);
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
      // Easy: three to six sides; medium: to eight; hard: four to eight, drawn irregular (some with a corner
      // pointing inwards). Counting sides or corners, naming the shape, sides from corners without a
      // picture, the sides of two shapes together, and (hard) sides and corners together.
      var lo = R.at(3, 3, 4), hi = R.at(6, 8, 8), n = R.int(lo, hi), kind = R.pick(R.at(['sides', 'corners', 'name', 'told', 'two'], ['sides', 'corners', 'name', 'told', 'two'],
        ['sides', 'corners', 'name', 'two', 'both', 'both']));
      var shapeOf = R.level === 2 ? irregular : polygon, pts = shapeOf(R, n);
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
        var m = R.int(lo, hi), pts2 = shapeOf(R, m);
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
      if (kind === 'both') {
        return {
          text: t('Berapa banyak sisi dan titik sudut bangun ini seluruhnya?', 'How many sides and corners does this shape have altogether?'),
          key: 'both' + n,
          visual: function (box) { drawPolygon(box, pts); },
          input: { kind: 'number', answer: 2 * n, op: { op: '+', a: n, b: n }, traps: [{ at: n, why: t('Itu baru sisinya saja, atau titik sudutnya saja.', 'That is only the sides, or only the corners.'),
            hint: t('Hitung sisinya, hitung titik sudutnya, lalu jumlahkan.', 'Count the sides, count the corners, then add.') }] },
          hint: t('Hitung sisinya dan titik sudutnya, lalu jumlahkan.', 'Count the sides and the corners, then add.'),
          solution: [t('Bangun ini punya @n sisi dan @n titik sudut.', 'This shape has @n sides and @n corners.', { n: n }), t('$@n + @n = @s$', '$@n + @n = @s$', { n: n, s: 2 * n })],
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

  // ---------- numbers to 10.000, money in thousands, a fraction of a collection, m and cm, g and kg ----------

  function group(n, sep) { return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, sep); }
  // Amounts and the units' relations are written with their thousands point, as on notes and price tags.
  function grouped(n) { return { id: group(n, '.'), en: group(n, ',') }; }
  function rp(n) { return { id: 'Rp' + group(n, '.'), en: 'Rp' + group(n, ',') }; }
  function joinWith(list, l, sep) { return list.map(function (x) { return N.T(x, l); }).join(sep || ', '); }

  var PLACES = [t('ribuan', 'thousands'), t('ratusan', 'hundreds'), t('puluhan', 'tens'), t('satuan', 'ones')];
  var PLACE_SHORT = [t('Rb', 'Th'), t('R', 'H'), t('P', 'T'), t('S', 'O')];
  var UNITS = [1000, 100, 10, 1];
  function digitsValue(d) { return d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3]; }
  // The number a pupil writes who leaves out the empty places (4052 as 452).
  function withoutZeros(d) { return Number(d.filter(function (x) { return x; }).join('')); }
  function placesText(d) {
    return function (l) {
      if (l === 'en') return [N.count(d[0], '', 'thousand'), N.count(d[1], '', 'hundred'), N.count(d[2], '', 'ten'), N.count(d[3], '', 'one')]
        .map(function (x) { return N.T(x, 'en'); }).join(', ');
      return d.map(function (x, i) { return x + ' ' + N.T(PLACES[i], 'id'); }).join(', ');
    };
  }
  function expandedTex(d) {
    var parts = [];
    d.forEach(function (x, i) { if (x) parts.push(String(x * UNITS[i])); });
    return parts.join(' + ');
  }

  function thousandBlocks(box, d) {
    var w = 30 + d[0] * 100 + d[1] * 78 + d[2] * 22 + Math.ceil(d[3] / 5) * 20 + 40;
    var s = D.box(box, Math.max(260, w), 160);
    D.describe(s, t('Balok bilangan: @a, @b, @c, @d', 'Place value blocks: @a, @b, @c, @d', { a: N.count(d[0], 'kubus ribuan', 'thousand cube'),
      b: N.count(d[1], 'papan ratusan', 'hundred board'), c: N.count(d[2], 'batang puluhan', 'ten rod'), d: N.count(d[3], 'kubus satuan', 'unit cube') }));
    var x = 10, i, k;
    for (i = 0; i < d[0]; i++) {
      D.svg('path', { d: 'M' + x + ' 62 l16 -16 h76 l-16 16 z', fill: '#f48fb1', stroke: '#ad1457', 'stroke-width': 2 }, s);
      D.svg('path', { d: 'M' + (x + 76) + ' 62 l16 -16 v76 l-16 16 z', fill: '#c2185b', stroke: '#ad1457', 'stroke-width': 2 }, s);
      D.svg('rect', { x: x, y: 62, width: 76, height: 76, fill: '#ec407a', stroke: '#ad1457', 'stroke-width': 2 }, s);
      for (k = 1; k < 10; k++) {
        D.svg('line', { x1: x + k * 7.6, y1: 62, x2: x + k * 7.6, y2: 138, stroke: '#ad1457', 'stroke-width': 0.8 }, s);
        D.svg('line', { x1: x, y1: 62 + k * 7.6, x2: x + 76, y2: 62 + k * 7.6, stroke: '#ad1457', 'stroke-width': 0.8 }, s);
      }
      x += 100;
    }
    for (i = 0; i < d[1]; i++) {
      D.svg('rect', { x: x, y: 72, width: 66, height: 66, fill: '#42a5f5', stroke: '#1565c0', 'stroke-width': 2 }, s);
      for (k = 1; k < 10; k++) {
        D.svg('line', { x1: x + k * 6.6, y1: 72, x2: x + k * 6.6, y2: 138, stroke: '#1565c0', 'stroke-width': 0.8 }, s);
        D.svg('line', { x1: x, y1: 72 + k * 6.6, x2: x + 66, y2: 72 + k * 6.6, stroke: '#1565c0', 'stroke-width': 0.8 }, s);
      }
      x += 78;
    }
    for (i = 0; i < d[2]; i++) {
      D.svg('rect', { x: x, y: 72, width: 12, height: 66, fill: '#66bb6a', stroke: '#2e7d32', 'stroke-width': 2 }, s);
      for (k = 1; k < 10; k++) D.svg('line', { x1: x, y1: 72 + k * 6.6, x2: x + 12, y2: 72 + k * 6.6, stroke: '#2e7d32', 'stroke-width': 0.8 }, s);
      x += 22;
    }
    x += 8;
    for (i = 0; i < d[3]; i++) {
      D.svg('rect', { x: x + Math.floor(i / 5) * 20, y: 126 - (i % 5) * 16, width: 12, height: 12, fill: '#ffca28', stroke: '#f57f17', 'stroke-width': 2 }, s);
    }
  }

  function abacus(box, d) {
    var s = D.box(box, 540, 400);
    D.describe(s, t('Sempoa dengan empat tiang: @l', 'An abacus with four rods: @l', { l: function (l) {
      return d.map(function (x, i) { return N.T(t('@p @b', '@p @b', { p: PLACES[i], b: N.count(x, 'manik', 'bead') }), l); }).join(', ');
    } }));
    D.svg('rect', { x: 20, y: 330, width: 500, height: 24, rx: 8, fill: '#8d6e63', stroke: '#5d4037', 'stroke-width': 3 }, s);
    d.forEach(function (x, i) {
      var cx = 90 + i * 120;
      D.svg('line', { x1: cx, y1: 40, x2: cx, y2: 330, stroke: '#5d4037', 'stroke-width': 6 }, s);
      for (var k = 0; k < x; k++) {
        D.svg('ellipse', { cx: cx, cy: 316 - k * 28, rx: 44, ry: 13, fill: ['#ec407a', '#42a5f5', '#66bb6a', '#ffca28'][i], stroke: '#334', 'stroke-width': 2 }, s);
      }
      D.text(s, cx, 380, PLACE_SHORT[i], { 'font-size': 30, 'font-weight': 'bold' });
    });
  }

  N.define('MB3071', {
    title: t('Ribuan, Ratusan, Puluhan, dan Satuan', 'Thousands, Hundreds, Tens and Ones'),
    intro: t('Bilangan empat angka punya ribuan, ratusan, puluhan, dan satuan.', 'A four-digit number has thousands, hundreds, tens and ones.'),
    make: function (R) {
      // Easy: blocks and places with no zero; medium: the abacus and the expanded form; hard: empty places,
      // a place asked by its name where a digit comes twice, and more than nine of one place regrouped.
      var d = [R.int(1, 9), R.int(R.at(1, 0, 0), 9), R.int(R.at(1, 0, 0), 9), R.int(R.at(1, 0, 0), 9)];
      if (R.level === 2 && R.chance(0.6)) d[R.int(1, 2)] = 0;
      var kind = R.pick(R.at(['blocks', 'value', 'place', 'expanded'], ['abacus', 'value', 'place', 'expanded', 'compose'],
        ['abacus', 'value', 'place', 'compose', 'regroup']));
      if (kind === 'blocks') d = [R.int(1, 3), R.int(1, 4), R.int(1, 5), R.int(1, 9)];
      var n = digitsValue(d);
      var explain = t('Pada bilangan empat angka, angka paling kiri menunjukkan ribuan, lalu ratusan, puluhan, dan satuan. 1 ribuan sama dengan 10 ratusan, 1 ratusan sama dengan 10 puluhan, 1 puluhan sama dengan 10 satuan.',
        'In a four-digit number, the leftmost digit shows thousands, then hundreds, tens and ones. 1 thousand is 10 hundreds, 1 hundred is 10 tens and 1 ten is 10 ones.');
      var zeroTrap = d.indexOf(0) > 0 && withoutZeros(d) !== n ? [{ at: withoutZeros(d),
        why: t('Tempat yang kosong tetap ditulis dengan angka 0.', 'An empty place is still written with a 0.'),
        hint: t('Tulis satu angka untuk setiap tempat: ribuan, ratusan, puluhan, satuan.', 'Write one digit for every place: thousands, hundreds, tens, ones.') }] : [];
      var build = [{ id: N.T(placesText(d), 'id') + '.', en: N.T(placesText(d), 'en') + '.' },
        t('$@s = @n$', '$@s = @n$', { s: d.map(function (x, i) { return x + ' \\times ' + UNITS[i]; }).join(' + '), n: n })];
      if (kind === 'blocks' || kind === 'abacus') {
        return {
          text: kind === 'blocks' ? t('Bilangan berapa yang ditunjukkan balok-balok ini?', 'Which number do these blocks show?')
            : t('Bilangan berapa yang ditunjukkan sempoa ini?', 'Which number does this abacus show?'),
          visual: function (box) { if (kind === 'blocks') thousandBlocks(box, d); else abacus(box, d); },
          input: { kind: 'number', answer: n, traps: zeroTrap },
          hint: kind === 'blocks' ? t('Kubus besar = 1000, papan = 100, batang = 10, kubus kecil = 1. Hitung masing-masing.', 'Big cube = 1000, board = 100, rod = 10, small cube = 1. Count each kind.')
            : t('Tiang paling kiri adalah ribuan. Banyak manik pada setiap tiang adalah angka di tempat itu.', 'The leftmost rod is the thousands. The number of beads on each rod is the digit for that place.'),
          solution: build,
          explain: explain
        };
      }
      if (kind === 'regroup') {
        // One place holds ten or more: 14 hundreds are 1 thousand and 4 hundreds.
        var p = R.int(1, 2), extra = d.slice();
        extra[0] = R.int(1, 8);
        extra[p] = R.int(10, 19);
        var total = digitsValue(extra), missed = total - 1000 * (p === 1 ? 1 : 0) - 100 * (p === 2 ? 1 : 0);
        return {
          text: t('Bilangan berapakah @l?', 'Which number is @l?', { l: placesText(extra) }),
          input: { kind: 'number', answer: total, traps: [{ at: missed,
            why: t('@k @p sama dengan @v, jadi ada tambahan di tempat di sebelah kirinya.', '@k @p make @v, so something is carried to the place on its left.', { k: extra[p], p: PLACES[p], v: extra[p] * UNITS[p] }),
            hint: t('Ubah dulu setiap bagian ke nilainya, lalu jumlahkan.', 'First turn each part into its value, then add.') }] },
          hint: t('@k @p = @v. Jumlahkan semua nilainya.', '@k @p = @v. Add up all the values.', { k: extra[p], p: PLACES[p], v: extra[p] * UNITS[p] }),
          solution: [t('@k @p = @v', '@k @p = @v', { k: extra[p], p: PLACES[p], v: extra[p] * UNITS[p] }),
            t('$@s = @n$', '$@s = @n$', { s: extra.map(function (x, i) { return x * UNITS[i]; }).filter(function (x) { return x; }).join(' + '), n: total })],
          explain: explain
        };
      }
      if (kind === 'compose') {
        var terms = [];
        d.forEach(function (x, i) { if (x) terms.push(x * UNITS[i]); });
        if (R.level === 2) terms = R.shuffle(terms);
        return {
          text: t('$@s = ?$', '$@s = ?$', { s: terms.join(' + ') }),
          input: { kind: 'number', answer: n, traps: zeroTrap },
          hint: t('Tulis angka ribuan, ratusan, puluhan, dan satuan berurutan. Tempat yang kosong diisi 0.', 'Write the thousands, hundreds, tens and ones digits in order. An empty place gets a 0.'),
          solution: build,
          explain: explain
        };
      }
      // A digit that comes once, asked by its value or its place; at the hard level a place asked by name.
      var once = [0, 1, 2, 3].filter(function (i) { return d[i] && d.filter(function (x) { return x === d[i]; }).length === 1; });
      var pl = once.length ? R.pick(once) : 0, g = d[pl], v = g * UNITS[pl];
      var byName = R.level === 2 ? R.chance(0.6) || !once.length : !once.length;
      if (kind === 'place' && !byName) {
        return {
          text: t('Pada bilangan @n, angka @g berada di tempat apa?', 'In the number @n, which place is the digit @g in?', { n: n, g: g }),
          input: { kind: 'choice', options: PLACES, answer: pl,
            mistake: function (i) {
              if (i === 3 - pl) return mistake(t('Tempat dihitung dari kanan: satuan, puluhan, ratusan, ribuan.', 'Places are counted from the right: ones, tens, hundreds, thousands.'),
                t('Angka paling kanan adalah satuan.', 'The rightmost digit is the ones.'));
              return mistake(t('Lihat lagi letak angka @g.', 'Look again where the digit @g stands.', { g: g }), t('Angka paling kiri pada bilangan empat angka adalah ribuan.', 'The leftmost digit of a four-digit number is the thousands.'));
            } },
          hint: t('Dari kanan: satuan, puluhan, ratusan, ribuan.', 'From the right: ones, tens, hundreds, thousands.'),
          solution: [t('$@n = @e$', '$@n = @e$', { n: n, e: expandedTex(d) }), t('Jadi angka @g berada di tempat @p.', 'So the digit @g is in the @p place.', { g: g, p: PLACES[pl] })],
          explain: explain
        };
      }
      if (kind === 'expanded') {
        var shown = d.map(function (x, i) { return i === pl ? '\\square' : String(x * UNITS[i]); }).filter(function (x, i) { return d[i] || i === pl; });
        return {
          text: t('Bilangan berapa di dalam kotak? $@n = @s$', 'Which number goes in the box? $@n = @s$', { n: n, s: shown.join(' + ') }),
          input: { kind: 'number', answer: v, traps: [{ at: g, why: t('@g adalah angkanya. Nilainya bergantung pada tempatnya.', '@g is the digit. Its value depends on its place.', { g: g }),
            hint: t('Angka @g berada di tempat @p.', 'The digit @g is in the @p place.', { g: g, p: PLACES[pl] }) }] },
          hint: t('Setiap bagian adalah nilai satu angka: ribuan, ratusan, puluhan, satuan.', 'Each part is the value of one digit: thousands, hundreds, tens, ones.'),
          solution: [t('Angka @g berada di tempat @p.', 'The digit @g is in the @p place.', { g: g, p: PLACES[pl] }),
            t('Nilainya $@g \\times @u = @v$.', 'Its value is $@g \\times @u = @v$.', { g: g, u: UNITS[pl], v: v })],
          explain: explain
        };
      }
      if (byName) {
        pl = R.int(0, 3); g = d[pl]; v = g * UNITS[pl];
      }
      return {
        text: byName ? t('Pada bilangan @n, berapa nilai angka di tempat @p?', 'In the number @n, what is the value of the digit in the @p place?', { n: n, p: PLACES[pl] })
          : t('Pada bilangan @n, berapa nilai angka @g?', 'In the number @n, what is the value of the digit @g?', { n: n, g: g }),
        input: { kind: 'number', answer: v, traps: UNITS[pl] > 1 && g ? [{ at: g, why: t('@g adalah angkanya. Nilainya bergantung pada tempatnya.', '@g is the digit. Its value depends on its place.', { g: g }),
          hint: t('Kalikan angka itu dengan nilai tempatnya.', 'Multiply the digit by the value of its place.') }] : [] },
        hint: t('Dari kanan: satuan, puluhan, ratusan, ribuan.', 'From the right: ones, tens, hundreds, thousands.'),
        solution: [t('$@n = @e$', '$@n = @e$', { n: n, e: expandedTex(d) }),
          t('Angka di tempat @p adalah @g, nilainya $@g \\times @u = @v$.', 'The digit in the @p place is @g; its value is $@g \\times @u = @v$.', { p: PLACES[pl], g: g, u: UNITS[pl], v: v })],
        explain: explain
      };
    }
  });

  function digitAt(n, i) { return Math.floor(n / UNITS[3 - i]) % 10; }
  // Regroupings of a column sum or difference: the carries, or the places that borrow.
  function regroupings(a, b, op) {
    var count = 0, carry = 0;
    for (var i = 0; i < 3; i++) {
      var x = digitAt(a, i) - (op === '-' ? carry : 0), y = digitAt(b, i);
      if (op === '+') { carry = x + y + carry >= 10 ? 1 : 0; count += carry; } else { carry = x < y ? 1 : 0; count += carry; }
    }
    return count;
  }
  // The answers of the column method done wrong: no carrying, the smaller digit from the larger, a
  // borrow not taken off its place.
  function columnSlips(a, b, op) {
    var plain = 0, flipped = 0, kept = 0;
    for (var i = 0; i < 4; i++) {
      var x = digitAt(a, i), y = digitAt(b, i), u = UNITS[3 - i];
      plain += ((x + y) % 10) * u;
      flipped += Math.abs(x - y) * u;
      kept += (x < y ? x + 10 - y : x - y) * u;
    }
    return op === '+' ? [plain] : [flipped, kept];
  }

  function columnForm(box, a, b, op) {
    var s = D.box(box, 480, 330), cols = 4, X = function (i) { return 170 + i * 80; };
    D.describe(s, op === '+' ? t('Penjumlahan bersusun: @a di atas, ditambah @b di bawahnya; hasilnya belum ditulis', 'A column addition: @a on top, plus @b below it; the result not yet written', { a: a, b: b })
      : t('Pengurangan bersusun: @a di atas, dikurangi @b di bawahnya; hasilnya belum ditulis', 'A column subtraction: @a on top, minus @b below it; the result not yet written', { a: a, b: b }));
    for (var i = 0; i < cols; i++) {
      D.svg('rect', { x: X(i) - 36, y: 10, width: 72, height: 306, rx: 10, fill: ['#fce4ec', '#e3f2fd', '#e8f5e9', '#fff8e1'][i] }, s);
      D.text(s, X(i), 40, PLACE_SHORT[i], { 'font-size': 26, 'font-weight': 'bold', fill: '#555' });
    }
    [a, b].forEach(function (n, r) {
      var str = String(n);
      for (var k = 0; k < str.length; k++) D.text(s, X(cols - str.length + k), 104 + r * 74, str.charAt(k), { 'font-size': 48 });
    });
    D.text(s, 80, 178, op === '+' ? '+' : '\u2212', { 'font-size': 52, 'font-weight': 'bold' });
    D.svg('line', { x1: 60, y1: 222, x2: 470, y2: 222, stroke: '#334', 'stroke-width': 4 }, s);
    D.text(s, X(3), 272, '?', { 'font-size': 48, 'font-weight': 'bold', fill: '#e5533d' });
  }

  var SUM_STORIES = [
    [t('Di perpustakaan ada @a buku cerita dan @b buku pelajaran. Berapa buku seluruhnya?', 'The library has @a story books and @b school books. How many books is that altogether?'),
      t('Bu Rina membuat @a kue pada hari Sabtu dan @b kue pada hari Minggu. Berapa kue yang ia buat seluruhnya?', 'Mrs Rina bakes @a cakes on Saturday and @b cakes on Sunday. How many cakes does she bake altogether?'),
      t('Pak Budi memetik @a jeruk pagi hari dan @b jeruk sore hari. Berapa jeruk yang ia petik seluruhnya?', 'Mr Budi picks @a oranges in the morning and @b oranges in the afternoon. How many oranges does he pick altogether?')],
    [t('Sekolah punya @a kursi. Sebanyak @b kursi dipakai di aula. Berapa kursi yang tidak dipakai?', 'The school has @a chairs. @b of them are used in the hall. How many chairs are not used?'),
      t('Sebuah kereta membawa @a penumpang. Di stasiun, @b penumpang turun. Berapa penumpang yang masih di kereta?', 'A train carries @a passengers. At the station, @b passengers get off. How many passengers are still on the train?'),
      t('Toko punya @a buku tulis. Hari ini terjual @b buku tulis. Berapa buku tulis yang tersisa?', 'A shop has @a exercise books. Today it sells @b of them. How many exercise books are left?')]
  ];

  N.define('MB3073', {
    title: t('Menjumlahkan dan Mengurangkan sampai 1.000', 'Adding and Subtracting to 1,000'),
    intro: t('Hitung bersusun, mulai dari satuan.', 'Work in columns, starting with the ones.'),
    make: function (R) {
      // Easy: no regrouping; medium: one; hard: two or more (borrowing across a zero, or from 1000) and
      // more stories, where the pupil chooses the operation.
      var op = R.chance(0.5) ? '+' : '-', a, b, want = R.at(0, 1, 2), tries = 0;
      do {
        if (op === '+') {
          a = R.int(100, 899); b = R.int(R.at(10, 10, 100), 899);
          if (a + b > 1000 || (a + b === 1000 && R.level < 2)) continue;
        } else {
          a = R.level === 2 && R.chance(0.2) ? 1000 : R.level === 2 && R.chance(0.4) ? R.int(1, 9) * 100 + R.int(1, 9) : R.int(200, 999);
          b = R.int(R.at(10, 10, 100), a - 1);
        }
        var n = regroupings(a, b, op);
        if (want === 2 ? n >= 2 : n === want) break;
      } while (++tries < 400);
      var c = op === '+' ? a + b : a - b;
      var story = R.chance(R.at(0, 0.3, 0.5)) ? R.pick(SUM_STORIES[op === '+' ? 0 : 1]) : null;
      var traps = [];
      columnSlips(a, b, op).forEach(function (w, i) {
        if (w === c || traps.some(function (x) { return x.at === w; })) return;
        traps.push(op === '+' ? { at: w, why: t('Kamu lupa menyimpan: hasil satu kolom yang 10 atau lebih menambah 1 di kolom sebelah kirinya.', 'You forgot to carry: a column that makes 10 or more adds 1 to the column on its left.'),
          hint: t('Mulai dari satuan. Jika hasilnya 10 atau lebih, tulis satuannya dan simpan 1.', 'Start with the ones. If a column makes 10 or more, write its ones and carry 1.') }
          : i === 0 ? { at: w, why: t('Kamu mengurangkan angka yang kecil dari yang besar di setiap kolom. Angka atas yang lebih kecil harus meminjam.', 'You took the smaller digit from the larger one in every column. A top digit that is smaller has to borrow.'),
            hint: t('Jika angka atas lebih kecil, pinjam 1 dari tempat di sebelah kirinya: 1 puluhan = 10 satuan.', 'If the top digit is smaller, borrow 1 from the place on its left: 1 ten = 10 ones.') }
            : { at: w, why: t('Kamu meminjam, tetapi lupa mengurangi 1 di tempat yang dipinjam.', 'You borrowed, but forgot to take 1 off the place you borrowed from.'),
              hint: t('Setelah meminjam, angka di sebelah kiri berkurang 1.', 'After borrowing, the digit on the left is one less.') });
      });
      // The worked column method, place by place.
      var steps = [], carry = 0;
      var places = [t('Satuan', 'Ones'), t('Puluhan', 'Tens'), t('Ratusan', 'Hundreds')];
      var left = [t('puluhan', 'tens'), t('ratusan', 'hundreds'), t('ribuan', 'thousands')];
      for (var i = 0; i < 3; i++) {
        var x = digitAt(a, i), y = digitAt(b, i), v = { p: places[i], l: left[i] };
        if (op === '+') {
          v.f = x + ' + ' + y + (carry ? ' + 1' : '') + ' = ' + (x + y + carry);
          v.o = (x + y + carry) % 10;
          steps.push(x + y + carry >= 10 ? t('@p: $@f$; tulis @o, simpan 1 ke @l.', '@p: $@f$; write @o, carry 1 to the @l.', v) : t('@p: $@f$', '@p: $@f$', v));
          carry = x + y + carry >= 10 ? 1 : 0;
        } else {
          var top = x - carry, lend = top < y, from = lend ? top + 10 : top;
          v.f = from + ' - ' + y + ' = ' + (from - y);
          steps.push(carry && lend ? t('@p: sudah dipinjam 1, lalu pinjam 1 dari @l: $@f$', '@p: 1 was borrowed, then borrow 1 from the @l: $@f$', v)
            : carry ? t('@p: sudah dipinjam 1, jadi $@f$', '@p: 1 was borrowed, so $@f$', v)
              : lend ? t('@p: pinjam 1 dari @l: $@f$', '@p: borrow 1 from the @l: $@f$', v) : t('@p: $@f$', '@p: $@f$', v));
          carry = lend ? 1 : 0;
        }
      }
      if (op === '+' && carry) steps.push(t('Ribuan: 1.', 'Thousands: 1.'));
      steps.push(t('$@a ' + op + ' @b = @c$', '$@a ' + op + ' @b = @c$', { a: a, b: b, c: c }));
      return {
        text: story ? t(story.id, story.en, { a: a, b: b }) : t('$@a ' + (op === '+' ? '+' : '-') + ' @b = ?$', '$@a ' + (op === '+' ? '+' : '-') + ' @b = ?$', { a: a, b: b }),
        visual: story ? undefined : function (box) { columnForm(box, a, b, op); },
        input: { kind: 'number', answer: c, op: { op: op, a: a, b: b }, traps: traps },
        hint: story ? (op === '+' ? t('Digabung berarti dijumlahkan. Hitung bersusun.', 'Putting together means adding. Work in columns.')
          : t('Yang tersisa dicari dengan pengurangan. Hitung bersusun.', 'What is left is found by subtracting. Work in columns.'))
          : op === '+' ? t('Mulai dari satuan. Jika hasil satu kolom 10 atau lebih, simpan 1 ke kolom berikutnya.', 'Start with the ones. If a column makes 10 or more, carry 1 to the next column.')
            : t('Mulai dari satuan. Jika angka atas lebih kecil, pinjam 1 dari kolom di sebelah kirinya.', 'Start with the ones. If the top digit is smaller, borrow 1 from the column on its left.'),
        solution: (story ? [t('$@a ' + op + ' @b$', '$@a ' + op + ' @b$', { a: a, b: b })] : []).concat(steps),
        explain: t('Pada hitung bersusun, satuan ditulis di bawah satuan, puluhan di bawah puluhan, ratusan di bawah ratusan. Menyimpan: 10 satuan menjadi 1 puluhan. Meminjam: 1 puluhan menjadi 10 satuan.',
          'In column sums, ones go under ones, tens under tens and hundreds under hundreds. Carrying: ten ones become one ten. Borrowing: one ten becomes ten ones.')
      };
    }
  });

  var NOTE_COLOURS = { 1000: ['#b2dfdb', '#00695c'], 2000: ['#cfd8dc', '#455a64'], 5000: ['#d7ccc8', '#5d4037'], 10000: ['#e1bee7', '#6a1b9a'],
    20000: ['#c8e6c9', '#1b5e20'], 50000: ['#bbdefb', '#0d47a1'] };
  // Notes in one row, coins in the row below; a coin is { v, coin: true }.
  function moneyPicture(box, list) {
    var notes = list.filter(function (m) { return !m.coin; }), coinList = list.filter(function (m) { return m.coin; });
    var w = Math.max(notes.length * 200, coinList.length * 110, 200) + 20, h = (notes.length ? 120 : 0) + (coinList.length ? 110 : 0) + 10;
    var s = D.box(box, w, h);
    D.describe(s, function (l) {
      var parts = [];
      if (notes.length) parts.push(N.T(t('Uang kertas: @l.', 'Notes: @l.', { l: function (k) { return joinWith(notes.map(function (m) { return rp(m.v); }), k); } }), l));
      if (coinList.length) parts.push(N.T(t('Uang logam: @l.', 'Coins: @l.', { l: function (k) { return joinWith(coinList.map(function (m) { return rp(m.v); }), k); } }), l));
      return parts.join(' ');
    });
    notes.forEach(function (m, i) {
      var x = 10 + i * 200, c = NOTE_COLOURS[m.v];
      D.svg('rect', { x: x, y: 10, width: 186, height: 100, rx: 10, fill: c[0], stroke: c[1], 'stroke-width': 4 }, s);
      D.svg('rect', { x: x + 10, y: 20, width: 166, height: 80, rx: 6, fill: 'none', stroke: c[1], 'stroke-width': 1.5 }, s);
      D.svg('circle', { cx: x + 160, cy: 60, r: 16, fill: '#fff', opacity: 0.6 }, s);
      D.text(s, x + 78, 48, grouped(m.v), { 'font-size': 34, 'font-weight': 'bold', fill: c[1] });
      D.text(s, x + 78, 84, 'RUPIAH', { 'font-size': 17, fill: c[1] });
    });
    coinList.forEach(function (m, i) {
      var x = 65 + i * 110, y = (notes.length ? 120 : 0) + 60, r = m.v === 1000 ? 48 : 44;
      D.svg('circle', { cx: x, cy: y, r: r, fill: m.v === 1000 ? '#e0c068' : '#c0c6cc', stroke: '#6d6d6d', 'stroke-width': 4 }, s);
      D.svg('circle', { cx: x, cy: y, r: r - 9, fill: 'none', stroke: '#6d6d6d', 'stroke-width': 2 }, s);
      D.text(s, x, y + 2, grouped(m.v), { 'font-size': m.v === 1000 ? 26 : 28, 'font-weight': 'bold' });
    });
  }

  var GOODS = [[t('buku tulis', 'an exercise book'), 3000, 6000], [t('pensil warna', 'a box of crayons'), 8000, 15000], [t('penggaris', 'a ruler'), 2000, 5000],
    [t('roti', 'a bread roll'), 2000, 6000], [t('susu kotak', 'a carton of milk'), 3000, 7000], [t('bola plastik', 'a plastic ball'), 6000, 12000],
    [t('jepit rambut', 'a hair clip'), 1000, 4000], [t('buah mangga', 'a mango'), 4000, 9000]];
  function price(R, item, step) { return Math.round(R.int(item[1] / step, item[2] / step)) * step; }

  N.define('MB3074', {
    title: t('Belanja dengan Uang Ribuan', 'Shopping with Thousands of Rupiah'),
    intro: t('Uang kertas dan uang logam bernilai ribuan rupiah.', 'Notes and coins worth thousands of rupiah.'),
    make: function (R) {
      // Easy: whole thousands and one note to pay with; medium: five hundreds and Rp10.000; hard: more
      // pieces, two things bought and paid together.
      var kind = R.pick(R.at(['count', 'count', 'change', 'total', 'swap'], ['count', 'change', 'change', 'total', 'swap'], ['count', 'change', 'change', 'swap']));
      var step = R.at(1000, 500, 500);
      var explain = t('Uang kembalian = uang yang dibayar dikurangi harga belanjaan. Untuk menghitung banyak uang, mulai dari uang yang nilainya terbesar.',
        'Change = the money paid minus the price of what you buy. To count money, start with the note or coin worth the most.');
      if (kind === 'count') {
        var kinds = R.at([{ v: 1000 }, { v: 2000 }, { v: 5000 }, { v: 1000, coin: true }],
          [{ v: 1000 }, { v: 2000 }, { v: 5000 }, { v: 10000 }, { v: 500, coin: true }, { v: 1000, coin: true }],
          [{ v: 1000 }, { v: 2000 }, { v: 5000 }, { v: 10000 }, { v: 500, coin: true }, { v: 1000, coin: true }]);
        var cap = R.at(10000, 20000, 30000), list = [], total = 0, want = R.int(R.at(2, 3, 4), R.at(4, 5, 7));
        for (var guard = 0; list.length < want && guard < 50; guard++) {
          var m = R.pick(kinds);
          if (total + m.v <= cap && list.filter(function (x) { return !!x.coin === !!m.coin; }).length < (m.coin ? 5 : 4)) { list.push(m); total += m.v; }
        }
        list.sort(function (x, y) { return y.v - x.v || (x.coin ? 1 : 0) - (y.coin ? 1 : 0); });
        var notesOnly = list.filter(function (x) { return !x.coin; }).reduce(function (sum, x) { return sum + x.v; }, 0);
        return {
          text: t('Berapa rupiah jumlah uang ini?', 'How many rupiah is this money worth altogether?'),
          key: 'count' + list.map(function (x) { return x.v + (x.coin ? 'c' : 'n'); }).join(','),
          visual: function (box) { moneyPicture(box, list); },
          input: { kind: 'number', answer: total, prefix: 'Rp', traps: notesOnly && notesOnly !== total ? [{ at: notesOnly,
            why: t('Uang logamnya juga dihitung.', 'The coins count too.'), hint: t('Jumlahkan semua uang kertas dan uang logam.', 'Add all the notes and all the coins.') }] : [] },
          hint: t('Mulai dari uang yang nilainya terbesar, lalu tambahkan satu per satu.', 'Start with the biggest one, then add the others one by one.'),
          solution: [t('$@s = @n$', '$@s = @n$', { s: list.map(function (x) { return x.v; }).join(' + '), n: total }),
            t('Jumlahnya @r.', 'Together they are worth @r.', { r: rp(total) })],
          explain: explain
        };
      }
      if (kind === 'swap') {
        // How many smaller notes or coins make a bigger one.
        var pairs = R.at([[1000, 5000], [1000, 10000], [2000, 10000], [1000, 2000]], [[2000, 10000], [500, 5000], [5000, 10000], [500, 2000], [1000, 10000]],
          [[5000, 20000], [2000, 20000], [500, 10000], [5000, 50000], [10000, 50000], [2000, 50000]]);
        var pr = R.pick(pairs), times = R.int(1, Math.floor(R.at(10000, 20000, 50000) / pr[1])), big = pr[1] * times, small = pr[0], many = big / small;
        var coinSmall = small === 500;
        return {
          text: coinSmall ? t('Berapa keping uang logam @s yang nilainya sama dengan @b?', 'How many @s coins are worth the same as @b?', { s: rp(small), b: rp(big) })
            : t('Berapa lembar uang @s yang nilainya sama dengan @b?', 'How many @s notes are worth the same as @b?', { s: rp(small), b: rp(big) }),
          input: { kind: 'number', answer: many, unit: coinSmall ? t('keping', 'coins') : t('lembar', 'notes'), op: { op: ':', a: big, b: small } },
          hint: t('Berapa kali @s sampai menjadi @b?', 'How many lots of @s make @b?', { s: rp(small), b: rp(big) }),
          solution: [t('$@b : @s = @n$', '$@b : @s = @n$', { b: big, s: small, n: many }),
            coinSmall ? t('Jadi @n keping.', 'So @c.', { n: many, c: N.count(many, '', 'coin') }) : t('Jadi @n lembar.', 'So @c.', { n: many, c: N.count(many, '', 'note') })],
          explain: t('Uang yang nilainya besar dapat ditukar dengan beberapa uang yang nilainya kecil: $@b : @s = @n$.', 'A note worth a lot can be swapped for several worth less: $@b : @s = @n$.', { b: big, s: small, n: many })
        };
      }
      // Easy: cheap things only, so that two of them stay within Rp10.000.
      var goods = R.level === 0 ? GOODS.filter(function (g) { return g[2] <= 6000; }) : GOODS;
      var it = R.pick(goods), p1 = price(R, it, step);
      if (kind === 'total') {
        var it2 = R.pick(goods.filter(function (g) { return g !== it; })), p2 = price(R, it2, step);
        return {
          text: t('Harga @a @p dan harga @b @q. Berapa harga keduanya?', 'Dimas buys @a for @p and @b for @q. How much does he pay altogether?', { a: it[0], p: rp(p1), b: it2[0], q: rp(p2) }),
          input: { kind: 'number', answer: p1 + p2, prefix: 'Rp', op: { op: '+', a: p1, b: p2 } },
          hint: t('Jumlahkan kedua harga: ribuan dengan ribuan, ratusan dengan ratusan.', 'Add the two prices: thousands with thousands, hundreds with hundreds.'),
          solution: [t('$@a + @b = @c$', '$@a + @b = @c$', { a: p1, b: p2, c: p1 + p2 }), t('Harga keduanya @r.', 'Together they cost @r.', { r: rp(p1 + p2) })],
          explain: explain
        };
      }
      // Change: one thing (easy, medium) or two bought together (hard).
      var two = R.level === 2, it3 = two ? R.pick(GOODS.filter(function (g) { return g !== it; })) : null, p3 = two ? price(R, it3, step) : 0;
      var cost = p1 + p3, notes = [5000, 10000, 20000, 50000].filter(function (x) { return x > cost; });
      var paid = notes[R.level === 0 ? 0 : Math.min(R.int(0, 1), notes.length - 1)];
      var traps = two ? [{ at: paid - p1, why: t('Harga @b juga harus dibayar.', 'You have to pay for @b too.', { b: it3[0] }), hint: t('Jumlahkan dulu kedua harga.', 'First add the two prices.') },
        { at: paid - p3, why: t('Harga @a juga harus dibayar.', 'You have to pay for @a too.', { a: it[0] }), hint: t('Jumlahkan dulu kedua harga.', 'First add the two prices.') },
        { at: cost, why: t('Itu harga belanjaannya. Kembaliannya adalah sisa uang yang dibayar.', 'That is the price of what is bought. The change is what is left of the money paid.'),
          hint: t('Kurangkan harga dari uang yang dibayar.', 'Take the price away from the money paid.') }] : [];
      return {
        text: two ? t('Sinta membeli @a seharga @p dan @b seharga @q. Ia membayar dengan @m. Berapa uang kembaliannya?', 'Sinta buys @a for @p and @b for @q. She pays with @m. How much change does she get?',
          { a: it[0], p: rp(p1), b: it3[0], q: rp(p3), m: rp(paid) })
          : t('Harga @a @p. Dimas membayar dengan @m. Berapa uang kembaliannya?', 'Dimas buys @a for @p. He pays with @m. How much change does he get?', { a: it[0], p: rp(p1), m: rp(paid) }),
        visual: function (box) { moneyPicture(box, [{ v: paid }]); },
        input: { kind: 'number', answer: paid - cost, prefix: 'Rp', op: { op: '-', a: paid, b: cost }, traps: traps },
        hint: two ? t('Jumlahkan kedua harga, lalu kurangkan dari uang yang dibayar.', 'Add the two prices, then take the sum away from the money paid.')
          : t('Kembalian = uang yang dibayar dikurangi harga.', 'Change = money paid minus the price.'),
        solution: (two ? [t('Harga seluruhnya: $@a + @b = @c$', 'Total price: $@a + @b = @c$', { a: p1, b: p3, c: cost })] : [])
          .concat([t('$@m - @c = @k$', '$@m - @c = @k$', { m: paid, c: cost, k: paid - cost }), t('Kembaliannya @r.', 'The change is @r.', { r: rp(paid - cost) })]),
        explain: explain
      };
    }
  });

  var MARBLE_COLOURS = ['#e53935', '#1e88e5', '#43a047', '#fdd835', '#8e24aa', '#fb8c00'];
  // n marbles, in d equal groups (circled) or in plain rows.
  function marbles(box, n, d, grouped) {
    var r = 20, g = 50, s;
    if (grouped) {
      var k = n / d, per = Math.min(k, k > 4 ? 3 : 2), rows = Math.ceil(k / per), W = per * g + 24, H = rows * g + 24;
      s = D.box(box, d * (W + 16) + 10, H + 20);
      D.describe(s, t('@n dalam @d kelompok yang sama banyak', '@n in @d equal groups', { n: N.count(n, 'kelereng', 'marble'), d: d }));
      for (var i = 0; i < d; i++) {
        var x0 = 10 + i * (W + 16);
        D.svg('rect', { x: x0, y: 10, width: W, height: H, rx: 24, fill: '#f5f5f5', stroke: '#90a4ae', 'stroke-width': 3, 'stroke-dasharray': '8 6' }, s);
        for (var j = 0; j < k; j++) D.svg('circle', { cx: x0 + 12 + g / 2 + (j % per) * g, cy: 22 + g / 2 + Math.floor(j / per) * g, r: r, fill: MARBLE_COLOURS[i % 6], stroke: '#334', 'stroke-width': 2 }, s);
      }
      return s;
    }
    var cols = n <= 12 ? 6 : 10;
    s = D.box(box, cols * g + 20, Math.ceil(n / cols) * g + 20);
    D.describe(s, t('@n dalam baris-baris berisi @c', '@n in rows of @c', { n: N.count(n, 'kelereng', 'marble'), c: cols }));
    for (var m = 0; m < n; m++) D.svg('circle', { cx: 10 + g / 2 + (m % cols) * g, cy: 10 + g / 2 + Math.floor(m / cols) * g, r: r, fill: '#29b6f6', stroke: '#334', 'stroke-width': 2 }, s);
    return s;
  }

  var SET_STORIES = [
    [t('Ibu membeli @n telur. Sebanyak $\\frac{@k}{@d}$ dari telur itu dipakai untuk membuat kue.', 'Mum buys @n eggs. $\\frac{@k}{@d}$ of the eggs are used for a cake.'),
      t('Berapa telur yang dipakai?', 'How many eggs are used?'), t('Berapa telur yang tidak dipakai?', 'How many eggs are not used?')],
    [t('Di kelas ada @n siswa. Sebanyak $\\frac{@k}{@d}$ dari mereka memakai kacamata.', 'There are @n pupils in a class. $\\frac{@k}{@d}$ of them wear glasses.'),
      t('Berapa siswa yang memakai kacamata?', 'How many pupils wear glasses?'), t('Berapa siswa yang tidak memakai kacamata?', 'How many pupils do not wear glasses?')],
    [t('Rudi punya @n kelereng. Sebanyak $\\frac{@k}{@d}$ dari kelerengnya berwarna merah.', 'Rudi has @n marbles. $\\frac{@k}{@d}$ of his marbles are red.'),
      t('Berapa kelereng merahnya?', 'How many of them are red?'), t('Berapa kelereng yang tidak merah?', 'How many of them are not red?')]
  ];

  N.define('MB3024', {
    title: t('Sepertiga dari Dua Belas Kelereng', 'A Third of Twelve Marbles'),
    intro: t('Bagi kumpulan benda menjadi kelompok yang sama banyak.', 'Share the collection into equal groups.'),
    make: function (R) {
      // Easy: halves, thirds and quarters of small collections drawn in groups; medium: unit fractions to
      // eighths, drawn in rows, or shaded; hard: fractions such as 3/4 of 20, stories and the part left over.
      var d = R.pick(R.at([2, 3, 4], [2, 3, 4, 5, 6, 8], [3, 4, 5, 6, 8])), k = 1;
      // Hard: a fraction in its simplest form with more than one part (3/4, not 2/4).
      if (R.level === 2) k = R.pick([2, 3, 4, 5, 6, 7].filter(function (x) { return x < d && N.gcd(x, d) === 1; }));
      var each = R.int(R.at(2, 2, 3), R.at(7, 6, d >= 6 ? 5 : 8)), n = d * each, part = each * k;
      var kind = R.pick(R.at(['find', 'find', 'shade'], ['find', 'find', 'shade'], ['find', 'story', 'story', 'rest', 'shade']));
      var frac = '$\\frac{' + k + '}{' + d + '}$';
      var explain = t('Untuk mencari $\\frac{1}{@d}$ dari sebuah kumpulan, bagi kumpulan itu menjadi @d kelompok yang sama banyak dan ambil satu kelompok. Untuk $\\frac{3}{@d}$, ambil tiga kelompok.',
        'To find $\\frac{1}{@d}$ of a collection, share it into @d equal groups and take one group. For $\\frac{3}{@d}$, take three groups.', { d: d });
      var steps = [t('Bagi @n menjadi @d kelompok yang sama banyak: $@n : @d = @e$.', 'Share @n into @d equal groups: $@n : @d = @e$.', { n: n, d: d, e: each })];
      if (k > 1) steps.push(t('Ambil @k kelompok: $@k \\times @e = @p$.', 'Take @k groups: $@k \\times @e = @p$.', { k: k, e: each, p: part }));
      else steps.push(t('Satu kelompok berisi @e.', 'One group holds @e.', { e: each }));
      var traps = [];
      function trap(at, why, hint) { if (at !== part && at > 0 && !traps.some(function (x) { return x.at === at; })) traps.push({ at: at, why: why, hint: hint }); }
      if (k > 1) trap(each, t('Itu baru $\\frac{1}{@d}$. Kamu perlu @k kelompok.', 'That is only $\\frac{1}{@d}$. You need @k groups.', { d: d, k: k }), t('Kalikan isi satu kelompok dengan pembilangnya.', 'Multiply one group by the numerator.'));
      trap(n - part, t('Itu bagian yang lain, bukan $\\frac{@k}{@d}$.', 'That is the other part, not $\\frac{@k}{@d}$.', { k: k, d: d }), t('Ambil @k dari @d kelompok.', 'Take @k of the @d groups.', { k: k, d: d }));
      trap(d, t('Itu penyebutnya: banyak kelompok, bukan isi kelompok.', 'That is the denominator: the number of groups, not what is in them.'), t('Bagi @n menjadi @d kelompok, lalu hitung isi satu kelompok.', 'Share @n into @d groups, then count one group.', { n: n, d: d }));
      if (kind === 'shade') {
        // As many columns as fit, and whole rows.
        var cols = n;
        for (var c = 12; n > 12 && c >= 2; c--) { if (n % c === 0) { cols = c; break; } }
        return {
          text: t('Arsirlah @f dari @n kotak ini.', 'Shade @f of these @n squares.', { f: frac, n: n }),
          input: { kind: 'shade', parts: n, answer: part, shape: 'bar', cols: cols, rows: n / cols },
          hint: t('@n kotak dibagi @d sama banyak. Berapa kotak dalam satu bagian?', 'Share the @n squares into @d equal parts. How many squares are in one part?', { n: n, d: d }),
          solution: steps.concat([t('Arsir @p kotak.', 'Shade @s.', { p: part, s: N.count(part, '', 'square') })]),
          explain: explain
        };
      }
      if (kind === 'story' || kind === 'rest') {
        var st = R.pick(SET_STORIES), rest = kind === 'rest';
        var tr = rest ? [] : traps;
        if (rest) tr.push({ at: part, why: t('Itu banyak yang $\\frac{@k}{@d}$. Soal menanyakan sisanya.', 'That is the $\\frac{@k}{@d}$. The question asks for the rest.', { k: k, d: d }), hint: t('Kurangkan bagian itu dari semuanya.', 'Take that part away from the whole.') });
        return {
          text: [t(st[0].id, st[0].en, { n: n, k: k, d: d }), rest ? st[2] : st[1]],
          input: { kind: 'number', answer: rest ? n - part : part, traps: tr },
          hint: t('Cari dulu $\\frac{1}{@d}$ dari @n.', 'First find $\\frac{1}{@d}$ of @n.', { d: d, n: n }),
          solution: rest ? steps.concat([t('Sisanya $@n - @p = @r$.', 'The rest: $@n - @p = @r$.', { n: n, p: part, r: n - part })]) : steps.concat([t('Jadi @f dari @n adalah @p.', 'So @f of @n is @p.', { f: frac, n: n, p: part })]),
          explain: explain
        };
      }
      var drawnGroups = R.level === 0;
      return {
        text: t('Berapakah @f dari @n kelereng?', 'What is @f of @n marbles?', { f: frac, n: n }),
        visual: function (box) { marbles(box, n, d, drawnGroups); },
        input: { kind: 'number', answer: part, traps: traps, op: k === 1 ? { op: ':', a: n, b: d } : undefined },
        hint: drawnGroups ? t('Kelereng sudah dibagi @d kelompok. Hitung isi satu kelompok.', 'The marbles are already in @d groups. Count one group.', { d: d })
          : t('Bagi @n kelereng menjadi @d kelompok yang sama banyak.', 'Share the @n marbles into @d equal groups.', { n: n, d: d }),
        solution: steps.concat([t('Jadi @f dari @n kelereng adalah @p.', 'So @f of @n marbles is @p.', { f: frac, n: n, p: part })]),
        explain: explain
      };
    }
  });

  // Whole metres as sticks and the centimetres left as a short piece, end to end.
  function metreSticks(box, m, c) {
    var U = 2, w = m * 100 * U + c * U + 40, s = D.box(box, Math.max(300, w), 150);
    D.describe(s, c ? t('@m dan sepotong @c cm, disambung', '@m and a @c cm piece, end to end', { m: N.count(m, 'tongkat satu meter', 'one-metre stick'), c: c })
      : t(m > 1 ? '@m, disambung' : '@m', m > 1 ? '@m, end to end' : '@m', { m: N.count(m, 'tongkat satu meter', 'one-metre stick') }));
    for (var i = 0; i < m; i++) {
      var x = 20 + i * 100 * U;
      D.svg('rect', { x: x, y: 40, width: 100 * U, height: 44, fill: i % 2 ? '#ffe082' : '#ffca28', stroke: '#8d6e00', 'stroke-width': 3 }, s);
      for (var k = 1; k < 10; k++) D.svg('line', { x1: x + k * 10 * U, y1: 40, x2: x + k * 10 * U, y2: k === 5 ? 70 : 58, stroke: '#8d6e00', 'stroke-width': 1.5 }, s);
      D.text(s, x + 50 * U, 116, '1 m', { 'font-size': 28, 'font-weight': 'bold' });
    }
    if (c) {
      var x1 = 20 + m * 100 * U;
      D.svg('rect', { x: x1, y: 40, width: c * U, height: 44, fill: '#81d4fa', stroke: '#01579b', 'stroke-width': 3 }, s);
      D.text(s, x1 + Math.max(c * U, 80) / 2, 116, c + ' cm', { 'font-size': 28, 'font-weight': 'bold', fill: '#01579b' });
    }
  }
  function mcm(m, c) { return c ? t('@m m @c cm', '@m m @c cm', { m: m, c: c }) : t('@m m', '@m m', { m: m }); }

  N.define('MB3043', {
    title: t('Mengubah Meter ke Sentimeter', 'Changing Metres into Centimetres'),
    intro: t('1 meter sama dengan 100 sentimeter.', '1 metre is 100 centimetres.'),
    make: function (R) {
      // Easy: whole metres; medium: metres and centimetres both ways, on a number line too; hard: fewer than
      // ten centimetres (4 m 5 cm), comparing lengths written in two ways, and a length cut off.
      var kind = R.pick(R.at(['mixed', 'mixed', 'toM', 'line'], ['mixed', 'mixed', 'split', 'toM', 'line'], ['mixed', 'split', 'compare', 'cut']));
      var m = R.int(1, R.at(9, 6, 9)), c = R.level === 0 ? R.pick([0, 0, 50]) : R.level === 2 && R.chance(0.5) ? R.int(1, 9) : R.int(11, 99);
      var cm = m * 100 + c;
      var explain = t('1 m = 100 cm. Untuk mengubah meter ke sentimeter, kalikan dengan 100, lalu tambahkan sentimeternya. Setiap 100 cm adalah 1 m.',
        '1 m = 100 cm. To change metres into centimetres, multiply by 100, then add the centimetres. Every 100 cm is 1 m.');
      var toCmSteps = [t('$@m \\text{ m} = @m \\times 100 \\text{ cm} = @h \\text{ cm}$', '$@m \\text{ m} = @m \\times 100 \\text{ cm} = @h \\text{ cm}$', { m: m, h: m * 100 })];
      if (kind === 'mixed') {
        var traps = [];
        if (c) traps.push({ at: m + c, why: t('Meter dan sentimeter tidak bisa dijumlahkan begitu saja.', 'Metres and centimetres cannot just be added.'), hint: t('Ubah dulu meternya ke sentimeter: 1 m = 100 cm.', 'First change the metres into centimetres: 1 m = 100 cm.') });
        if (c && c < 10) traps.push({ at: m * 100 + c * 10, why: t('@c cm hanya @c satuan, bukan @d puluhan.', 'Centimetres are added as they are: @c cm is not @d × 10 cm.', { c: c, d: c }), hint: t('$@m \\text{ m} = @h \\text{ cm}$, lalu tambahkan @c cm.', '$@m \\text{ m} = @h \\text{ cm}$, then add @c cm.', { m: m, h: m * 100, c: c }) });
        if (c && c < 10) traps.push({ at: Number(String(m) + String(c)), why: t('Tempat puluhan kosong, jadi ditulis 0.', 'The tens place is empty, so it gets a 0.'), hint: t('$@m \\text{ m} = @h \\text{ cm}$, lalu tambahkan @c cm.', '$@m \\text{ m} = @h \\text{ cm}$, then add @c cm.', { m: m, h: m * 100, c: c }) });
        return {
          text: t('$@l = \\ldots \\text{ cm}$', '$@l = \\ldots \\text{ cm}$', { l: c ? m + ' \\text{ m } ' + c + ' \\text{ cm}' : m + ' \\text{ m}' }),
          visual: m <= 4 && R.level < 2 ? function (box) { metreSticks(box, m, c); } : undefined,
          input: { kind: 'number', answer: cm, unit: 'cm', traps: traps },
          hint: t('1 m = 100 cm.', '1 m = 100 cm.'),
          solution: c ? toCmSteps.concat([t('$@h \\text{ cm} + @c \\text{ cm} = @a \\text{ cm}$', '$@h \\text{ cm} + @c \\text{ cm} = @a \\text{ cm}$', { h: m * 100, c: c, a: cm })]) : toCmSteps,
          explain: explain
        };
      }
      if (kind === 'toM') {
        return {
          text: t('$@a \\text{ cm} = \\ldots \\text{ m}$', '$@a \\text{ cm} = \\ldots \\text{ m}$', { a: m * 100 }),
          input: { kind: 'number', answer: m, unit: 'm' },
          hint: t('Setiap 100 cm adalah 1 m.', 'Every 100 cm is 1 m.'),
          solution: [t('$@a : 100 = @m$', '$@a : 100 = @m$', { a: m * 100, m: m }), t('Jadi $@a \\text{ cm} = @m \\text{ m}$.', 'So $@a \\text{ cm} = @m \\text{ m}$.', { a: m * 100, m: m })],
          explain: explain
        };
      }
      if (kind === 'split') {
        return {
          text: t('$@a \\text{ cm} = @m \\text{ m } \\ldots \\text{ cm}$', '$@a \\text{ cm} = @m \\text{ m } \\ldots \\text{ cm}$', { a: cm, m: m }),
          input: { kind: 'number', answer: c, unit: 'cm', traps: m > 1 ? [{ at: cm - 100, why: t('Setiap 100 cm adalah 1 m, dan ada @m meter.', 'Every 100 cm is 1 m, and there are @m metres.', { m: m }),
            hint: t('$@m \\text{ m} = @h \\text{ cm}$. Berapa cm lagi?', '$@m \\text{ m} = @h \\text{ cm}$. How many cm more?', { m: m, h: m * 100 }) }] : [] },
          hint: t('$@m \\text{ m} = @h \\text{ cm}$.', '$@m \\text{ m} = @h \\text{ cm}$.', { m: m, h: m * 100 }),
          solution: toCmSteps.concat([t('$@a - @h = @c$', '$@a - @h = @c$', { a: cm, h: m * 100, c: c })]),
          explain: explain
        };
      }
      if (kind === 'line') {
        // Easy: in fifties; medium: in tens, off the whole metres.
        var top = R.at(5, 4, 4), at = R.level === 0 ? R.int(1, 2 * top - 1) * 50 : R.int(1, top - 1) * 100 + R.int(1, 9) * 10;
        var mm = Math.floor(at / 100), cc = at % 100;
        var tick = R.level === 0 ? 50 : 10;
        var lineSteps = mm ? [t('$@m \\text{ m} = @h \\text{ cm}$', '$@m \\text{ m} = @h \\text{ cm}$', { m: mm, h: mm * 100 })] : [];
        if (cc) lineSteps.push(mm ? t('$@h + @c = @a$ cm', '$@h + @c = @a$ cm', { h: mm * 100, c: cc, a: at }) : t('Dari 0, maju @c cm.', 'From 0, go on @c cm.', { c: cc }));
        return {
          text: t('Tandai $@l$ pada garis bilangan sentimeter ini.', 'Mark $@l$ on this centimetre number line.', { l: (mm ? mm + ' \\text{ m}' : '') + (mm && cc ? ' \\; ' : '') + (cc ? cc + ' \\text{ cm}' : '') }),
          input: { kind: 'numberline', min: 0, max: top * 100, tick: tick, labelEvery: R.level === 0 ? 2 : 10, answer: at, suffix: ' cm', traps: [
            { at: at + tick, why: t('Penandanya satu garis kecil terlalu jauh.', 'The marker is one small mark too far.'), hint: t('Setiap garis kecil @s cm.', 'Each small mark is @s cm.', { s: tick }) },
            { at: at - tick, why: t('Penandanya kurang satu garis kecil.', 'The marker is one small mark short.'), hint: t('Setiap garis kecil @s cm.', 'Each small mark is @s cm.', { s: tick }) }] },
          hint: R.level === 0 ? t('Setiap garis kecil adalah 50 cm; dari 0 ke 100 adalah 1 m.', 'Each small mark is 50 cm; from 0 to 100 is 1 m.')
            : t('Setiap garis kecil adalah 10 cm; dari 0 ke 100 adalah 1 m.', 'Each small mark is 10 cm; from 0 to 100 is 1 m.'),
          solution: lineSteps,
          explain: explain
        };
      }
      if (kind === 'cut') {
        var cutOff = R.int(2, 9) * 10 + R.int(0, 9), whole = m * 100 + c;
        var story = R.pick([[t('Ayah punya tali sepanjang @l. Tali itu dipotong @p cm. Berapa cm sisanya?', 'Dad has a rope @l long. He cuts off @p cm. How many cm are left?')],
          [t('Pita Sari panjangnya @l. Ia memakai @p cm untuk hiasan. Berapa cm pita yang tersisa?', 'Sari has a ribbon @l long. She uses @p cm to decorate. How many cm of ribbon are left?')]])[0];
        return {
          text: t(story.id, story.en, { l: mcm(m, c), p: cutOff }),
          input: { kind: 'number', answer: whole - cutOff, unit: 'cm', op: { op: '-', a: whole, b: cutOff } },
          hint: t('Ubah @l ke sentimeter, lalu kurangkan @p cm.', 'Change @l into centimetres, then take away @p cm.', { l: mcm(m, c), p: cutOff }),
          solution: [t('@l = @w cm', '@l = @w cm', { l: mcm(m, c), w: whole }), t('$@w - @p = @r$ cm', '$@w - @p = @r$ cm', { w: whole, p: cutOff, r: whole - cutOff })],
          explain: explain
        };
      }
      // Compare a length in metres and centimetres with one in centimetres only.
      // Equal, a little more or less, or the length a pupil reads who takes 4 m 5 cm for 450 cm.
      var other = R.pick([cm, cm + R.int(1, 9) * 10, cm - R.int(1, 9) * 10, c < 10 ? m * 100 + c * 10 : cm + R.pick([-1, 1]) * 100]);
      var opts = [mcm(m, c), t('@o cm', '@o cm', { o: other }), t('sama panjang', 'equally long')], ans = other === cm ? 2 : other > cm ? 1 : 0;
      return {
        text: t('Mana yang lebih panjang: $@a$ atau $@b \\text{ cm}$?', 'Which is longer: $@a$ or $@b \\text{ cm}$?', { a: c ? m + ' \\text{ m } ' + c + ' \\text{ cm}' : m + ' \\text{ m}', b: other }),
        input: { kind: 'choice', options: opts, answer: ans,
          mistake: function (i) {
            return mistake(t('Ubah dulu keduanya ke sentimeter: $@l = @a \\text{ cm}$.', 'First change both into centimetres: $@l = @a \\text{ cm}$.', { l: c ? m + ' \\text{ m } ' + c + ' \\text{ cm}' : m + ' \\text{ m}', a: cm }),
              t('Bandingkan @a cm dengan @o cm.', 'Compare @a cm with @o cm.', { a: cm, o: other }));
          } },
        hint: t('Ubah panjang dalam meter ke sentimeter dulu.', 'First change the length in metres into centimetres.'),
        solution: [t('@l = @a cm', '@l = @a cm', { l: mcm(m, c), a: cm }),
          ans === 2 ? t('@a cm = @o cm, jadi keduanya sama panjang.', '@a cm = @o cm, so they are equally long.', { a: cm, o: other })
            : t('Jadi yang lebih panjang: @w.', 'So the longer one is @w.', { w: opts[ans] })],
        explain: explain
      };
    }
  });

  // A dial scale from 0 to max grams: a mark every `minor` grams, a number every `major` grams (in kg
  // when inKg); the needle at `grams`.
  function dialScale(s, x0, sc, thing) {
    var cx = x0 + 200, cy = 250, r = 150;
    var ang = function (v) { return (135 + 270 * v / sc.max) * Math.PI / 180; };
    D.svg('path', { d: 'M' + (cx - 120) + ' 60 h240 l-30 30 h-180 z', fill: '#b0bec5', stroke: '#546e7a', 'stroke-width': 3 }, s);
    D.svg('rect', { x: cx - 60, y: 20, width: 120, height: 40, rx: 10, fill: thing[1], stroke: '#334', 'stroke-width': 3 }, s);
    D.text(s, cx, 41, thing[0], { 'font-size': 20, 'font-weight': 'bold' });
    D.svg('rect', { x: cx - 20, y: 90, width: 40, height: 14, fill: '#78909c' }, s);
    D.svg('rect', { x: cx - 185, y: 100, width: 370, height: 330, rx: 40, fill: '#ef5350', stroke: '#b71c1c', 'stroke-width': 4 }, s);
    D.svg('circle', { cx: cx, cy: cy, r: r + 12, fill: '#fff', stroke: '#334', 'stroke-width': 4 }, s);
    var an = ang(sc.grams), labels = [];
    for (var v = 0; v <= sc.max; v += sc.minor) {
      var a = ang(v), big = v % sc.major === 0, r0 = r - (big ? 26 : 14);
      D.svg('line', { x1: cx + r0 * Math.cos(a), y1: cy + r0 * Math.sin(a), x2: cx + r * Math.cos(a), y2: cy + r * Math.sin(a), stroke: '#334', 'stroke-width': big ? 4 : 2 }, s);
      if (big) labels.push([a, v]);
    }
    D.text(s, cx, cy + 70, sc.inKg ? 'kg' : 'g', { 'font-size': 30, 'font-weight': 'bold', fill: '#555' });
    D.svg('line', { x1: cx, y1: cy, x2: cx + (r - 8) * Math.cos(an), y2: cy + (r - 8) * Math.sin(an), stroke: '#d32f2f', 'stroke-width': 6, 'stroke-linecap': 'round' }, s);
    // The numbers over the needle, with a white edge, so that the one it points at stays readable.
    labels.forEach(function (l) {
      D.text(s, cx + (r - 48) * Math.cos(l[0]), cy + (r - 48) * Math.sin(l[0]), sc.inKg ? String(l[1] / 1000) : grouped(l[1]),
        { 'font-size': sc.inKg ? 32 : sc.max / sc.major > 6 ? 23 : 26, 'font-weight': 'bold', stroke: '#fff', 'stroke-width': 6, 'paint-order': 'stroke' });
    });
    D.svg('circle', { cx: cx, cy: cy, r: 12, fill: '#334' }, s);
  }
  // What the eye sees on the dial: the needle at a number, or so many marks past one.
  function needleWords(sc) {
    var below = Math.floor(sc.grams / sc.major) * sc.major, marks = (sc.grams - below) / sc.minor;
    var at = sc.inKg ? t('@k kg', '@k kg', { k: below / 1000 }) : t('@g g', '@g g', { g: grouped(below) });
    return marks ? t('jarum menunjuk garis kecil ke-@m sesudah angka @a', 'the needle points at small mark @m after the number @a', { m: marks, a: at })
      : t('jarum menunjuk tepat pada angka @a', 'the needle points exactly at the number @a', { a: at });
  }
  function scales(box, list) {
    var s = D.box(box, 400 * list.length + 20 * (list.length - 1), 440);
    D.describe(s, function (l) {
      return list.map(function (it) {
        return N.T(t('Timbangan dengan @t: skala 0 sampai @x, garis setiap @m g; @w', 'A scale with @t: dial from 0 to @x, a mark every @m g; @w',
          { t: it.thing[0], x: it.sc.inKg ? t('@k kg', '@k kg', { k: it.sc.max / 1000 }) : t('@g g', '@g g', { g: grouped(it.sc.max) }), m: it.sc.minor, w: needleWords(it.sc) }), l);
      }).join('. ');
    });
    list.forEach(function (it, i) { dialScale(s, i * 420, it.sc, it.thing); });
  }

  var WEIGHED = [[t('tepung', 'flour'), '#fff8e1'], [t('gula', 'sugar'), '#ffffff'], [t('beras', 'rice'), '#f1f8e9'], [t('mentega', 'butter'), '#fff59d'],
    [t('kacang', 'peanuts'), '#d7ccc8'], [t('apel', 'apples'), '#ffcdd2'], [t('buku', 'books'), '#bbdefb'], [t('garam', 'salt'), '#eceff1']];
  function kgg(g) {
    var k = Math.floor(g / 1000), r = g % 1000;
    return k && r ? t('@k kg @r g', '@k kg @r g', { k: k, r: r }) : k ? t('@k kg', '@k kg', { k: k }) : t('@r g', '@r g', { r: r });
  }

  N.define('MB3044', {
    title: t('Menimbang dalam Gram dan Kilogram', 'Weighing in Grams and Kilograms'),
    intro: t('1 kilogram sama dengan 1.000 gram.', '1 kilogram is 1,000 grams.'),
    make: function (R) {
      // Easy: the needle on a number, whole kilograms; medium: between the numbers, kg and g together;
      // hard: a kilogram dial read in grams, fewer than 100 grams left over (4 kg 50 g), and how much heavier
      // one thing is than another weighed in other units.
      var kind = R.pick(R.at(['read', 'read', 'toG', 'compare'], ['read', 'read', 'toG', 'toKg', 'compare'], ['read', 'toG', 'split', 'compare', 'difference']));
      var explain = t('1 kg = 1.000 g. Untuk membaca timbangan, lihat angka terakhir yang dilewati jarum, lalu hitung garis kecil sesudahnya.',
        '1 kg = 1,000 g. To read a scale, find the last number the needle has passed, then count the small marks after it.');
      function dial() {
        var sc = R.level === 0 ? { max: 1000, major: 100, minor: 100 } : R.level === 1 ? R.pick([{ max: 1000, major: 100, minor: 50 }, { max: 2000, major: 500, minor: 100 }])
          : R.pick([{ max: 5000, major: 1000, minor: 100, inKg: true }, { max: 3000, major: 1000, minor: 100, inKg: true }, { max: 2000, major: 500, minor: 50 }]);
        sc.grams = R.int(1, sc.max / sc.minor - 1) * sc.minor;
        return sc;
      }
      function readSteps(sc) {
        var below = Math.floor(sc.grams / sc.major) * sc.major, marks = (sc.grams - below) / sc.minor;
        var out = [marks ? t('Jarum melewati @a, lalu @m lagi; setiap garis kecil @s g.', 'The needle has passed @a, then @m more; each small mark is @s g.', { a: kgg(below), m: N.count(marks, 'garis kecil', 'small mark'), s: sc.minor })
          : t('Jarum menunjuk tepat pada @a.', 'The needle points exactly at @a.', { a: kgg(below) })];
        if (marks) out.push(t('$@a + @m \\times @s = @g$ g', '$@a + @m \\times @s = @g$ g', { a: below, m: marks, s: sc.minor, g: sc.grams }));
        else if (below >= 1000) out.push(t('@a = @g g', '@a = @g g', { a: kgg(below), g: sc.grams }));
        return out;
      }
      if (kind === 'read') {
        var sc = dial(), thing = R.pick(WEIGHED), below = Math.floor(sc.grams / sc.major) * sc.major, marks = (sc.grams - below) / sc.minor;
        var traps = [];
        if (marks && below + marks !== sc.grams) traps.push({ at: below + marks, why: t('Setiap garis kecil bernilai @s g, bukan 1 g.', 'Each small mark is worth @s g, not 1 g.', { s: sc.minor }), hint: t('Hitung garis kecil sesudah angka, lalu kalikan dengan @s.', 'Count the small marks after the number, then multiply by @s.', { s: sc.minor }) });
        if (marks && below + marks * 10 !== sc.grams && below + marks * 10 !== below + marks) traps.push({ at: below + marks * 10, why: t('Setiap garis kecil bernilai @s g.', 'Each small mark is worth @s g.', { s: sc.minor }), hint: t('Ada berapa garis kecil di antara dua angka?', 'How many small marks are there between two numbers?') });
        return {
          text: t('Berapa gram berat @t pada timbangan ini?', 'Read the scale: how many grams of @t are on it?', { t: thing[0] }),
          key: 'read' + JSON.stringify(sc),
          visual: function (box) { scales(box, [{ sc: sc, thing: thing }]); },
          input: { kind: 'number', answer: sc.grams, unit: 'g', traps: traps },
          hint: sc.inKg ? t('Angka pada timbangan ini dalam kg: 1 kg = 1.000 g. Setiap garis kecil @s g.', 'The numbers on this scale are in kg: 1 kg = 1,000 g. Each small mark is @s g.', { s: sc.minor })
            : sc.minor === sc.major ? t('Baca angka yang ditunjuk jarum.', 'Read the number the needle points at.')
              : t('Setiap garis kecil bernilai @s g.', 'Each small mark is worth @s g.', { s: sc.minor }),
          solution: readSteps(sc),
          explain: explain
        };
      }
      if (kind === 'compare') {
        var a = dial(), b = dial(), ta = R.pick(WEIGHED), tb = R.pick(WEIGHED.filter(function (w) { return w !== ta; }));
        b = { max: a.max, major: a.major, minor: a.minor, inKg: a.inKg, grams: a.grams };
        while (b.grams === a.grams) b.grams = R.int(1, b.max / b.minor - 1) * b.minor;
        var heavier = a.grams > b.grams ? 0 : 1;
        return {
          text: t('Mana yang lebih berat?', 'Which is heavier?'),
          key: 'compare' + a.grams + ',' + b.grams + ',' + a.max + a.minor,
          visual: function (box) { scales(box, [{ sc: a, thing: ta }, { sc: b, thing: tb }]); },
          input: { kind: 'choice', options: [ta[0], tb[0]], answer: heavier,
            mistake: function () { return mistake(t('Baca kedua timbangan dulu, lalu bandingkan.', 'Read both scales first, then compare.'), t('Jarum yang lebih jauh berputar menunjukkan benda yang lebih berat.', 'The needle that has turned further shows the heavier thing.')); } },
          hint: t('Baca berat pada setiap timbangan.', 'Read the weight on each scale.'),
          solution: [t('Berat @a @x g; berat @b @y g.', '@x g of @a; @y g of @b.', { a: ta[0], x: a.grams, b: tb[0], y: b.grams }),
            t('Jadi yang lebih berat: @w.', 'So the heavier one is the @w.', { w: [ta, tb][heavier][0] })],
          explain: explain
        };
      }
      var k = R.int(1, R.at(9, 5, 9)), g = R.level === 0 ? 0 : R.level === 2 && R.chance(0.5) ? R.int(1, 9) * 10 : R.int(1, 9) * 100 + (R.level === 2 ? R.pick([0, 50]) : 0);
      var total = k * 1000 + g;
      if (kind === 'toG') {
        var traps2 = [];
        if (g) traps2.push({ at: k + g, why: t('Kilogram dan gram tidak bisa dijumlahkan begitu saja.', 'Kilograms and grams cannot just be added.'), hint: t('Ubah dulu kilogramnya: 1 kg = 1.000 g.', 'First change the kilograms: 1 kg = 1,000 g.') });
        if (g && g < 100) traps2.push({ at: k * 1000 + g * 10, why: t('@g g kurang dari 100 g, jadi tempat ratusannya 0.', '@g g is less than 100 g, so the hundreds place is 0.', { g: g }), hint: t('$@k \\text{ kg} = @h \\text{ g}$, lalu tambahkan @g g.', '$@k \\text{ kg} = @h \\text{ g}$, then add @g g.', { k: k, h: k * 1000, g: g }) });
        if (g) traps2.push({ at: k * 100 + g, why: t('1 kg = 1.000 g, bukan 100 g.', '1 kg = 1,000 g, not 100 g.'), hint: t('Kalikan kilogramnya dengan 1.000.', 'Multiply the kilograms by 1,000.') });
        return {
          text: t('$@l = \\ldots \\text{ g}$', '$@l = \\ldots \\text{ g}$', { l: g ? k + ' \\text{ kg } ' + g + ' \\text{ g}' : k + ' \\text{ kg}' }),
          input: { kind: 'number', answer: total, unit: 'g', traps: traps2 },
          hint: t('1 kg = 1.000 g.', '1 kg = 1,000 g.'),
          solution: [t('$@k \\text{ kg} = @k \\times @t \\text{ g} = @h \\text{ g}$', '$@k \\text{ kg} = @k \\times @t \\text{ g} = @h \\text{ g}$', { k: k, t: 1000, h: k * 1000 })]
            .concat(g ? [t('$@h \\text{ g} + @g \\text{ g} = @a \\text{ g}$', '$@h \\text{ g} + @g \\text{ g} = @a \\text{ g}$', { h: k * 1000, g: g, a: total })] : []),
          explain: explain
        };
      }
      if (kind === 'toKg') {
        return {
          text: t('$@a \\text{ g} = \\ldots \\text{ kg}$', '$@a \\text{ g} = \\ldots \\text{ kg}$', { a: k * 1000 }),
          input: { kind: 'number', answer: k, unit: 'kg' },
          hint: t('Setiap 1.000 g adalah 1 kg.', 'Every 1,000 g is 1 kg.'),
          solution: [t('$@a : @t = @k$', '$@a : @t = @k$', { a: k * 1000, t: 1000, k: k }), t('Jadi $@a \\text{ g} = @k \\text{ kg}$.', 'So $@a \\text{ g} = @k \\text{ kg}$.', { a: k * 1000, k: k })],
          explain: explain
        };
      }
      if (kind === 'split') {
        if (!g) g = R.int(1, 9) * 100 + 50;
        total = k * 1000 + g;
        return {
          text: t('$@a \\text{ g} = @k \\text{ kg } \\ldots \\text{ g}$', '$@a \\text{ g} = @k \\text{ kg } \\ldots \\text{ g}$', { a: total, k: k }),
          input: { kind: 'number', answer: g, unit: 'g', traps: [{ at: total - 1000, why: t('Setiap 1.000 g adalah 1 kg, dan ada @k kg.', 'Every 1,000 g is 1 kg, and there are @k kg.', { k: k }),
            hint: t('$@k \\text{ kg} = @h \\text{ g}$. Berapa gram lagi?', '$@k \\text{ kg} = @h \\text{ g}$. How many grams more?', { k: k, h: k * 1000 }) }] },
          hint: t('$@k \\text{ kg} = @h \\text{ g}$.', '$@k \\text{ kg} = @h \\text{ g}$.', { k: k, h: k * 1000 }),
          solution: [t('$@k \\text{ kg} = @h \\text{ g}$', '$@k \\text{ kg} = @h \\text{ g}$', { k: k, h: k * 1000 }), t('$@a - @h = @g$', '$@a - @h = @g$', { a: total, h: k * 1000, g: g })],
          explain: explain
        };
      }
      // How much heavier: one weight in kg and g, the other in g.
      var w1 = R.int(1, 3) * 1000 + R.int(1, 9) * 100, w2 = R.int(3, 9) * 100 + R.pick([0, 50]);
      var pair = R.pick([[t('semangka', 'watermelon'), t('melon', 'melon')], [t('kotak merah', 'red box'), t('kotak biru', 'blue box')], [t('ayam', 'chicken'), t('ikan', 'fish')]]);
      return {
        text: t('Berat @a @x. Berat @b @y g. Berapa gram @a lebih berat daripada @b?', 'The @a weighs @x. The @b weighs @y g. How many grams heavier is the @a than the @b?',
          { a: pair[0], b: pair[1], x: kgg(w1), y: w2 }),
        input: { kind: 'number', answer: w1 - w2, unit: 'g', op: { op: '-', a: w1, b: w2 }, traps: Math.abs((w1 % 1000) - w2) === w1 - w2 ? [] : [{ at: Math.abs((w1 % 1000) - w2), why: t('Ubah dulu @x ke gram.', 'First change @x into grams.', { x: kgg(w1) }),
          hint: t('1 kg = 1.000 g.', '1 kg = 1,000 g.') }] },
        hint: t('Ubah @x ke gram, lalu kurangkan.', 'Change @x into grams, then subtract.', { x: kgg(w1) }),
        solution: [t('@x = @g g', '@x = @g g', { x: kgg(w1), g: w1 }), t('$@g - @y = @d$ g', '$@g - @y = @d$ g', { g: w1, y: w2, d: w1 - w2 })],
        explain: explain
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
