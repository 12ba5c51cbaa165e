// Kelas 3 activities: times tables and division, simple fractions, number patterns, length and
// perimeter, polygons and pictograms where one picture stands for five.
(function () {
  'use strict';
  var N = Numbara, t = N.t, D = N.draw;

  function dots(box, rows, cols, color) {
    var g = Math.min(60, 560 / Math.max(rows, cols));
    var s = D.box(box, cols * g + 20, rows * g + 20);
    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) D.svg('circle', { cx: 10 + g / 2 + c * g, cy: 10 + g / 2 + r * g, r: g * 0.36, fill: color || '#1e88e5' }, s);
    }
    return s;
  }

  N.define('MB3011', {
    title: t('Tabel Perkalian 1 sampai 10', 'Times Tables'),
    intro: t('Susunan titik membantu melihat perkalian: baris kali kolom.', 'A grid of dots helps to see multiplication: rows times columns.'),
    make: function (R) {
      var a = R.int(2, 10), b = R.int(1, 10);
      var near = b > 1 ? a * (b - 1) : a * 2;
      return {
        text: t('$@a \\times @b = ?$', '$@a \\times @b = ?$', { a: a, b: b }),
        visual: function (box) { dots(box, a, b); },
        input: { kind: 'number', answer: a * b },
        hint: t('Ada @a baris, setiap baris berisi @b titik. Lompat @b-@b sebanyak @a kali.', 'There are @a rows with @b dots in each. Count in @bs, @a times.', { a: a, b: b }),
        solution: [t('$@a \\times @b$ berarti @a kelompok berisi @b.', '$@a \\times @b$ means @a groups of @b.', { a: a, b: b }),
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
      var a = R.int(2, 10), b = R.int(2, 10), c = a * b, missingFactor = R.chance(0.4);
      return {
        text: missingFactor ? t('$@a \\times \\square = @c$. Bilangan berapa di dalam kotak?', '$@a \\times \\square = @c$. Which number goes in the box?', { a: a, c: c })
          : t('$@c : @a = ?$', '$@c : @a = ?$', { a: a, c: c }),
        visual: function (box) { dots(box, b, a, '#43a047'); },
        input: { kind: 'number', answer: b },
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
  N.define('MB3021', {
    title: t('Setengah, Sepertiga, dan Seperempat', 'Halves, Thirds and Quarters'),
    intro: t('Bangun dibagi menjadi bagian-bagian yang sama besar.', 'The shape is cut into equal parts.'),
    make: function (R) {
      var n = R.int(2, 4), k = R.int(1, n - 1), round = R.chance(0.5);
      var word = FRACTION_WORDS[k + '/' + n];
      return {
        text: t('Arsirlah $\\frac{@k}{@n}$ (@w) dari @s.', 'Shade $\\frac{@k}{@n}$ (@w) of the @s.', { k: k, n: n, w: word, s: round ? t('lingkaran', 'circle') : t('pita', 'strip') }),
        input: { kind: 'shade', parts: n, answer: k, shape: round ? 'circle' : 'bar' },
        hint: t('Penyebut @n berarti bangun dibagi @n bagian sama besar. Pembilang @k berarti @k bagian diarsir.', 'The denominator @n means the shape has @n equal parts. The numerator @k means @k parts are shaded.', { n: n, k: k }),
        solution: [t('Bangun dibagi menjadi @n bagian yang sama besar.', 'The shape is cut into @n equal parts.', { n: n }),
          t('Arsir @k bagian: $\\frac{@k}{@n}$.', 'Shade @k parts: $\\frac{@k}{@n}$.', { k: k, n: n })],
        explain: t('Pecahan $\\frac{a}{b}$ berarti a bagian dari b bagian yang sama besar. Bilangan bawah (penyebut) menyebut banyaknya bagian, bilangan atas (pembilang) menyebut bagian yang diambil.',
          'The fraction $\\frac{a}{b}$ means a parts out of b equal parts. The bottom number (denominator) tells how many parts there are; the top number (numerator) tells how many are taken.')
      };
    }
  });

  function unitBars(box, list) {
    var s = D.box(box, 820, list.length * 90 + 10);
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
      var a = R.int(2, 10), b = R.chance(0.15) ? a : R.int(2, 10);
      var ans = a < b ? 1 : a > b ? 0 : 2; // options: <, >, =
      return {
        text: t('Tanda apa yang tepat? $\\frac{1}{@a} \\;\\square\\; \\frac{1}{@b}$', 'Which sign is right? $\\frac{1}{@a} \\;\\square\\; \\frac{1}{@b}$', { a: a, b: b }),
        visual: function (box) { unitBars(box, [a, b]); },
        input: { kind: 'choice', options: ['$<$', '$>$', '$=$'], answer: ans },
        hint: t('Bandingkan panjang bagian berwarna. Semakin banyak bagian, semakin kecil setiap bagian.', 'Compare the coloured parts. The more parts there are, the smaller each part is.'),
        solution: [t('$\\frac{1}{@a}$: satu dari @a bagian. $\\frac{1}{@b}$: satu dari @b bagian.', '$\\frac{1}{@a}$: one of @a parts. $\\frac{1}{@b}$: one of @b parts.', { a: a, b: b }),
          a === b ? t('Penyebutnya sama, jadi kedua pecahan sama besar.', 'The denominators are the same, so the fractions are equal.')
            : t('Penyebut yang lebih besar membuat bagian lebih kecil.', 'A bigger denominator makes smaller parts.'),
          t('$\\frac{1}{@a} ' + ['>', '<', '='][ans] + ' \\frac{1}{@b}$', '$\\frac{1}{@a} ' + ['>', '<', '='][ans] + ' \\frac{1}{@b}$', { a: a, b: b })],
        explain: t('Untuk pecahan satuan: semakin besar penyebutnya, semakin kecil pecahannya. Sepotong kue yang dibagi 8 lebih kecil daripada yang dibagi 4.',
          'For unit fractions: the bigger the denominator, the smaller the fraction. A slice of a cake cut into 8 is smaller than a slice of one cut into 4.')
      };
    }
  });

  N.define('MB3031', {
    title: t('Melompat Tiga-Tiga dan Lima-Lima', 'Counting in Threes and Fives'),
    intro: t('Pola bilangan naik atau turun dengan lompatan yang sama.', 'A number pattern goes up or down in equal jumps.'),
    make: function (R) {
      var step = R.pick([3, 5]), up = R.chance(0.65), len = 6;
      var start = up ? step * R.int(0, 8) + R.int(0, 2) : step * R.int(8, 16) + R.int(0, 2);
      var seq = [];
      for (var i = 0; i < len; i++) seq.push(start + (up ? 1 : -1) * step * i);
      var gap = R.int(2, len - 1);
      return {
        text: t('Bilangan berapa yang hilang pada pola ini?', 'Which number is missing in this pattern?'),
        visual: function (box) {
          var s = D.box(box, len * 150, 170);
          seq.forEach(function (v, i) {
            var x = 75 + i * 150;
            D.svg('rect', { x: x - 55, y: 70, width: 110, height: 80, rx: 14, fill: i === gap ? '#fff3e0' : '#e3f2fd', stroke: i === gap ? '#e5533d' : '#1e88e5', 'stroke-width': 4 }, s);
            D.text(s, x, 112, i === gap ? '?' : String(v), { 'font-size': 38, 'font-weight': 'bold' });
            if (i < len - 1) {
              D.svg('path', { d: 'M' + (x + 10) + ' 62 Q' + (x + 75) + ' 0 ' + (x + 140) + ' 62', fill: 'none', stroke: '#888', 'stroke-width': 3 }, s);
              D.text(s, x + 75, 22, (up ? '+' : '\u2212') + step, { 'font-size': 26, fill: '#555' });
            }
          });
        },
        input: { kind: 'number', answer: seq[gap] },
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
      var len = R.int(3, 12), start = R.chance(0.6) ? 0 : R.int(1, 3), U = 56;
      var thing = R.pick([[t('pensil', 'pencil'), '#fbc02d'], [t('krayon', 'crayon'), '#e53935'], [t('penghapus', 'eraser'), '#ec407a'], [t('kunci', 'key'), '#90a4ae']]);
      return {
        text: t('Berapa sentimeter panjang @t ini?', 'How many centimetres long is this @t?', { t: thing[0] }),
        visual: function (box) {
          var s = D.box(box, 15 * U + 60, 230);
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
        input: { kind: 'number', answer: len, unit: 'cm' },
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
      var square = R.chance(0.4), p = R.int(3, 15), l = square ? p : R.int(2, 12);
      if (!square && l === p) l = p - 1;
      var K = 2 * (p + l);
      return {
        text: square ? t('Berapa keliling persegi dengan sisi @p cm?', 'What is the perimeter of a square with sides of @p cm?', { p: p })
          : t('Berapa keliling persegi panjang dengan panjang @p cm dan lebar @l cm?', 'What is the perimeter of a rectangle @p cm long and @l cm wide?', { p: p, l: l }),
        visual: function (box) {
          var sc = Math.min(40, 520 / p, 240 / l), w = p * sc, h = l * sc;
          var s = D.box(box, w + 200, h + 120);
          D.svg('rect', { x: 100, y: 50, width: w, height: h, fill: '#e3f2fd', stroke: '#1e88e5', 'stroke-width': 5 }, s);
          D.text(s, 100 + w / 2, 28, p + ' cm', { 'font-size': 28 });
          D.text(s, 100 + w / 2, h + 80, p + ' cm', { 'font-size': 28 });
          D.text(s, 50, 50 + h / 2, l + ' cm', { 'font-size': 28 });
          D.text(s, 150 + w, 50 + h / 2, l + ' cm', { 'font-size': 28 });
        },
        input: { kind: 'number', answer: K, unit: 'cm' },
        hint: square ? t('Persegi punya 4 sisi yang sama panjang.', 'A square has 4 equal sides.') : t('Jumlahkan keempat sisinya: dua panjang dan dua lebar.', 'Add all four sides: two lengths and two widths.'),
        solution: square ? [t('$K = 4 \\times s$', '$P = 4 \\times s$'), t('$K = 4 \\times @p = @k$ cm', '$P = 4 \\times @p = @k$ cm', { p: p, k: K })]
          : [t('$K = 2 \\times (p + l)$', '$P = 2 \\times (l + w)$'), t('$K = 2 \\times (@p + @l) = 2 \\times @s = @k$ cm', '$P = 2 \\times (@p + @l) = 2 \\times @s = @k$ cm', { p: p, l: l, s: p + l, k: K })],
        explain: t('Keliling diukur dengan satuan panjang (cm, m). Bayangkan semut berjalan sekali mengitari tepi bangun: jarak yang ditempuhnya adalah keliling.',
          'Perimeter is measured in units of length (cm, m). Imagine an ant walking once around the edge of the shape: the distance it walks is the perimeter.')
      };
    }
  });

  var POLY_NAMES = { 3: t('segitiga', 'triangle'), 4: t('segi empat', 'quadrilateral'), 5: t('segi lima', 'pentagon'), 6: t('segi enam', 'hexagon'), 7: t('segi tujuh', 'heptagon'), 8: t('segi delapan', 'octagon') };
  N.define('MB3051', {
    title: t('Menghitung Sisi dan Titik Sudut', 'Counting Sides and Corners'),
    intro: t('Klik setiap titik sudut untuk menandainya saat menghitung.', 'Click each corner to mark it while you count.'),
    make: function (R) {
      var n = R.int(3, 8), askSides = R.chance(0.5), rot = Math.random() * Math.PI;
      var pts = [];
      for (var i = 0; i < n; i++) {
        var a = rot + i * 2 * Math.PI / n, r = 140 * (0.8 + Math.random() * 0.2);
        pts.push([200 + r * Math.cos(a), 180 + r * Math.sin(a)]);
      }
      return {
        text: askSides ? t('Berapa banyak sisi bangun ini?', 'How many sides does this shape have?') : t('Berapa banyak titik sudut bangun ini?', 'How many corners (vertices) does this shape have?'),
        visual: function (box) {
          var s = D.box(box, 400, 360), count = 0;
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
        },
        input: { kind: 'number', answer: n },
        hint: askSides ? t('Sisi adalah garis lurus pada tepi bangun. Hitung dari satu titik sudut dan berputar sampai kembali.', 'A side is a straight edge of the shape. Count from one corner all the way round until you are back.')
          : t('Titik sudut adalah tempat dua sisi bertemu.', 'A corner is where two sides meet.'),
        solution: [t('Bangun ini punya @n titik sudut dan @n sisi.', 'This shape has @n corners and @n sides.', { n: n }),
          t('Bangun ini disebut @s.', 'It is called a @s.', { s: POLY_NAMES[n] })],
        explain: t('Pada setiap segi banyak, banyak sisi sama dengan banyak titik sudut. Nama bangunnya mengikuti banyak sisi: segitiga, segi empat, segi lima, dan seterusnya.',
          'In every polygon, the number of sides equals the number of corners. Its name comes from the number of sides: triangle, quadrilateral, pentagon and so on.')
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
        solution: [t('Baris @c berisi @k gambar.', 'The @c row has @k pictures.', { c: cats[i][1], k: vals[i] / 5 }),
          t('$@k \\times 5 = @v$', '$@k \\times 5 = @v$', { k: vals[i] / 5, v: vals[i] })],
        explain: t('Piktogram dengan satu gambar mewakili 5 menghemat tempat ketika datanya besar. Selalu baca keterangan nilai satu gambar sebelum menghitung.',
          'A pictogram where one picture stands for 5 saves space when the numbers are big. Always read what one picture is worth before counting.')
      };
    }
  });
})();
