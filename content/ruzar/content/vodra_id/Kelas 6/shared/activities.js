// Kelas 6 activities: integers, percentages, simple equations, circles, coordinates, volume of prisms
// and cylinders, frequency tables and coin experiments.
(function () {
  'use strict';
  var N = Numbara, t = N.t, D = N.draw, mistake = N.mistake;

  function group(n, sep) { return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, sep); }
  function rp(n) { return { id: 'Rp' + group(n, '.'), en: 'Rp' + group(n, ',') }; }
  function sgn(n) { return n < 0 ? '(' + N.fmtTex(n) + ')' : String(n); }

  N.define('MC6011', {
    title: t('Suhu di Bawah Nol', 'Temperatures Below Zero'),
    intro: t('Suhu di bawah nol ditulis dengan bilangan negatif, misalnya −3 °C.', 'Temperatures below zero are written as negative numbers, for example −3 °C.'),
    make: function (R) {
      // Easy: from above zero and staying on one side; hard: always across zero.
      var start = R.int(R.at(1, -6, -8), R.at(8, 6, 8)), change = R.int(2, R.at(5, 8, 9)) * (R.chance(0.5) ? 1 : -1), end = start + change;
      if (end < -10 || end > 10) { change = -change; end = start + change; }
      if (R.level === 0 && end < 0) { change = -change; end = start + change; }
      if (R.level === 2 && (start < 0) === (end < 0)) { change = start < 0 ? -start + R.int(1, 4) : -start - R.int(1, 4); end = start + change; }
      var city = R.pick([t('Dieng'), t('Jayawijaya'), t('Bromo'), t('Tokyo'), t('Moskow', 'Moscow')]);
      return {
        text: change > 0 ? t('Pagi hari suhu di @c @a °C. Siang hari suhu naik @b derajat. Tunjukkan suhu siang hari pada termometer garis bilangan.', 'In the morning the temperature in @c is @a °C. By midday it rises by @d. Show the midday temperature on the number line.', { c: city, a: start, b: change, d: N.count(change, '', 'degree') })
          : t('Sore hari suhu di @c @a °C. Malam hari suhu turun @b derajat. Tunjukkan suhu malam hari pada garis bilangan.', 'In the afternoon the temperature in @c is @a °C. At night it drops by @d. Show the night temperature on the number line.', { c: city, a: start, b: -change, d: N.count(-change, '', 'degree') }),
        input: { kind: 'numberline', min: -10, max: 10, tick: 1, answer: end, suffix: ' °C', marks: [{ at: start, label: t('awal', 'start') }] },
        hint: change > 0 ? t('Naik berarti bergerak ke kanan @b langkah.', 'Rising means moving @b to the right.', { b: N.count(change, '', 'step') }) : t('Turun berarti bergerak ke kiri @b langkah.', 'Dropping means moving @b to the left.', { b: N.count(-change, '', 'step') }),
        solution: [t('Mulai di @a.', 'Start at @a.', { a: start }),
          t('$' + sgn(start) + (change > 0 ? ' + ' + change : ' - ' + (-change)) + ' = @e$', '$' + sgn(start) + (change > 0 ? ' + ' + change : ' - ' + (-change)) + ' = @e$', { e: end }),
          t('Suhunya @e °C.', 'The temperature is @e °C.', { e: end })],
        explain: t('Pada termometer, bilangan di bawah nol adalah bilangan negatif. Semakin jauh di bawah nol, semakin dingin: −8 °C lebih dingin daripada −2 °C.',
          'On a thermometer, numbers below zero are negative. The further below zero, the colder: −8 °C is colder than −2 °C.')
      };
    }
  });

  N.define('MC6012', {
    title: t('Menjumlahkan Bilangan Bulat', 'Adding Negative Numbers'),
    intro: t('Bilangan negatif bergerak ke kiri pada garis bilangan, bilangan positif ke kanan.', 'On the number line, negative numbers move you left and positive numbers move you right.'),
    make: function (R) {
      var r = R.at(5, 12, 20), a = R.int(-r, r), b = R.int(-r, r);
      if (a >= 0 && b >= 0) a = -a - 1;
      // Hard: both negative half the time.
      if (R.level === 2 && R.chance(0.5)) { a = -Math.abs(a) || -1; b = -Math.abs(b) || -1; }
      var c = a + b;
      return {
        text: t('$' + sgn(a) + ' + ' + sgn(b) + ' = ?$', '$' + sgn(a) + ' + ' + sgn(b) + ' = ?$'),
        // The line reaches just past the start, the answer and zero, in whole fives.
        visual: function (box) {
          var lo = Math.floor((Math.min(a, c, 0) - 1) / 5) * 5, hi = Math.ceil((Math.max(a, c, 0) + 1) / 5) * 5;
          var unit = 940 / (hi - lo);
          var s = D.box(box, 1000, 130), X = function (v) { return 30 + (v - lo) * unit; };
          D.describe(s, t('Garis bilangan dari @lo sampai @hi; panah dari 0 ke @a', 'A number line from @lo to @hi; an arrow from 0 to @a', { lo: lo, hi: hi, a: a }));
          D.svg('line', { x1: 20, y1: 90, x2: 980, y2: 90, stroke: '#334', 'stroke-width': 4 }, s);
          for (var v = lo; v <= hi; v++) {
            D.svg('line', { x1: X(v), y1: v % 5 ? 82 : 76, x2: X(v), y2: v % 5 ? 98 : 104, stroke: '#334', 'stroke-width': v % 5 ? 2 : 3 }, s);
            if (v % 5 === 0 || hi - lo <= 10) D.text(s, X(v), 120, N.fmt(v), { 'font-size': 24, 'font-weight': v % 5 ? 'normal' : 'bold' });
          }
          D.svg('path', { d: 'M' + X(0) + ' 60 L' + X(a) + ' 60', stroke: '#1e88e5', 'stroke-width': 6, 'marker-end': '' }, s);
          D.svg('circle', { cx: X(a), cy: 60, r: 8, fill: '#1e88e5' }, s);
          D.text(s, X(a), 30, N.fmt(a), { 'font-size': 24, fill: '#1e88e5', 'font-weight': 'bold' });
        },
        input: { kind: 'number', answer: c, negative: true, traps: b < 0 && a - b !== c ? [{ at: a - b,
          why: t('Kamu bergerak ke kanan. Menambah bilangan negatif berarti bergerak ke kiri.', 'You moved right. Adding a negative number means moving left.'),
          hint: t('$a + (-b) = a - b$', '$a + (-b) = a - b$') }] : [] },
        hint: b < 0 ? t('Menambah bilangan negatif sama dengan mundur: mulai di @a, lalu bergerak @k langkah ke kiri.', 'Adding a negative number means moving back: start at @a and move @s to the left.', { a: a, k: -b, s: N.count(-b, '', 'step') })
          : t('Mulai di @a, lalu bergerak @k langkah ke kanan.', 'Start at @a, then move @s to the right.', { a: a, k: b, s: N.count(b, '', 'step') }),
        solution: [t('Mulai di @a pada garis bilangan.', 'Start at @a on the number line.', { a: a }),
          b < 0 ? t('Tambah $' + sgn(b) + '$: bergerak @k langkah ke kiri.', 'Add $' + sgn(b) + '$: move @s to the left.', { k: -b, s: N.count(-b, '', 'step') }) : t('Tambah @b: bergerak @b langkah ke kanan.', 'Add @b: move @s to the right.', { b: b, s: N.count(b, '', 'step') }),
          t('$' + sgn(a) + ' + ' + sgn(b) + ' = @c$', '$' + sgn(a) + ' + ' + sgn(b) + ' = @c$', { c: c })],
        explain: t('Menjumlahkan bilangan negatif sama dengan mengurangkan lawannya: $a + (-b) = a - b$.', 'Adding a negative number is the same as subtracting its opposite: $a + (-b) = a - b$.')
      };
    }
  });

  N.define('MC6021', {
    title: t('Diskon di Toko Buku', 'Discounts at the Bookshop'),
    intro: t('Diskon 20% berarti setiap Rp100 harganya turun Rp20.', 'A 20% discount means the price drops by Rp20 for every Rp100.'),
    make: function (R) {
      var price = 5000 * R.int(R.at(2, 4, 10), R.at(10, 30, 60)), d = R.pick(R.at([10, 50, 20], [10, 20, 25, 30, 40, 50], [15, 25, 35, 45, 60, 75])), cut = price * d / 100, pay = price - cut;
      var book = R.pick([t('buku cerita', 'storybook'), t('kamus', 'dictionary'), t('atlas', 'atlas'), t('buku gambar', 'sketchbook')]);
      var askCut = R.chance(0.3);
      return {
        text: askCut ? t('Harga sebuah @b @p dan mendapat diskon @d%. Berapa rupiah potongan harganya?', 'A @b costs @p and has a @d% discount. How many rupiah is the discount?', { b: book, p: rp(price), d: d })
          : t('Harga sebuah @b @p dan mendapat diskon @d%. Berapa rupiah yang harus dibayar?', 'A @b costs @p and has a @d% discount. How many rupiah do you have to pay?', { b: book, p: rp(price), d: d }),
        visual: function (box) {
          var s = D.box(box, 360, 220);
          D.describe(s, t('Gambar @b dengan label diskon \u2212@d%', 'A picture of the @b with a label: \u2212@d%', { b: book, d: d }));
          D.svg('rect', { x: 60, y: 20, width: 180, height: 180, rx: 8, fill: '#5c6bc0', stroke: '#283593', 'stroke-width': 4 }, s);
          D.svg('rect', { x: 80, y: 50, width: 140, height: 40, rx: 6, fill: '#fff' }, s);
          D.svg('circle', { cx: 270, cy: 60, r: 56, fill: '#e53935' }, s);
          D.text(s, 270, 52, '\u2212' + d + '%', { 'font-size': 34, fill: '#fff', 'font-weight': 'bold' });
        },
        input: { kind: 'number', answer: askCut ? cut : pay, prefix: 'Rp', traps: askCut ? [{ at: pay,
          why: t('Itu harga yang dibayar. Soalnya menanyakan potongannya.', 'That is the price to pay. The question asks for the discount.'), hint: t('Potongan = @d% dari harga.', 'Discount = @d% of the price.', { d: d }) }]
          : [{ at: cut, why: t('Itu potongannya. Kurangkan dari harga untuk mendapat yang dibayar.', 'That is the discount. Take it off the price to find what you pay.'), hint: t('Dibayar = harga − potongan.', 'To pay = price − discount.') },
            { at: price - d, why: t('Kamu mengurangi @d rupiah, padahal @d% berarti @d per seratus.', 'You took off @d rupiah, but @d% means @d for every hundred.', { d: d }), hint: t('Potongan = $\\frac{@d}{100} \\times$ harga.', 'Discount = $\\frac{@d}{100} \\times$ price.', { d: d }) }] },
        hint: t('Potongan = @d% × harga = $\\frac{@d}{100} \\times @p$.', 'Discount = @d% × price = $\\frac{@d}{100} \\times @p$.', { d: d, p: price }),
        solution: [t('Potongan: $\\frac{@d}{100} \\times @p = @c$', 'Discount: $\\frac{@d}{100} \\times @p = @c$', { d: d, p: price, c: cut }),
          askCut ? t('Potongan harganya @c.', 'The discount is @c.', { c: rp(cut) }) : t('Dibayar: $@p - @c = @y$, yaitu @r.', 'To pay: $@p - @c = @y$, that is @r.', { p: price, c: cut, y: pay, r: rp(pay) })],
        explain: t('Persen berarti per seratus: @d% = $\\frac{@d}{100}$. Cara cepat: bayar $(100 - @d)\\%$ dari harga, yaitu @k% dari harga.', 'Percent means per hundred: @d% = $\\frac{@d}{100}$. A quick way: you pay $(100 - @d)\\%$ of the price, that is @k% of the price.', { d: d, k: 100 - d })
      };
    }
  });

  N.define('MC6031', {
    title: t('Teka-Teki Timbangan', 'Balance Puzzles'),
    intro: t('Setiap kotak $x$ sama beratnya. Timbangan seimbang: kedua sisi sama berat.', 'Every box $x$ weighs the same. The scale balances: both sides weigh the same.'),
    make: function (R) {
      var x = R.int(1, R.at(10, 12, 25)), a = R.int(2, R.at(3, 5, 9)), b = R.level === 0 ? R.pick([0, R.int(1, 10)]) : R.int(0, R.at(10, 15, 40)), c = a * x + b;
      var lhs = a + 'x' + (b ? ' + ' + b : '');
      return {
        text: t('Berapa nilai $x$? $' + lhs + ' = @c$', 'What is the value of $x$? $' + lhs + ' = @c$', { c: c }),
        visual: function (box) { D.balance(box, t('$' + lhs + '$'), t('$@c$', '$@c$', { c: c })); },
        input: { kind: 'number', answer: x, traps: b ? [{ at: (c + b) / a, why: t('Kamu menambahkan @b. Untuk menghilangkan $+ @b$, kurangi kedua sisi dengan @b.', 'You added @b. To undo $+ @b$, take @b off both sides.', { b: b }),
          hint: t('$@a x = @c - @b$', '$@a x = @c - @b$', { a: a, b: b, c: c }) }, { at: c - b, why: t('Itu nilai $@a x$, belum nilai $x$.', 'That is the value of $@a x$, not yet of $x$.', { a: a }),
          hint: t('Bagi kedua sisi dengan @a.', 'Divide both sides by @a.', { a: a }) }] : [{ at: c - a, why: t('Kamu mengurangkan @a. $@a x$ berarti @a kali $x$.', 'You subtracted @a. $@a x$ means @a times $x$.', { a: a }),
          hint: t('Bagi kedua sisi dengan @a.', 'Divide both sides by @a.', { a: a }) }] },
        hint: b ? t('Ambil @b dari kedua sisi, lalu bagi kedua sisi dengan @a.', 'Take @b off both sides, then divide both sides by @a.', { a: a, b: b }) : t('Bagi kedua sisi dengan @a.', 'Divide both sides by @a.', { a: a }),
        solution: (b ? [t('$@a x = @c - @b = @d$', '$@a x = @c - @b = @d$', { a: a, b: b, c: c, d: c - b })] : [])
          .concat([t('$x = @d : @a = @x$', '$x = @d \\div @a = @x$', { a: a, d: c - b, x: x }), t('Periksa: $@a \\times @x' + (b ? ' + @b' : '') + ' = @c$', 'Check: $@a \\times @x' + (b ? ' + @b' : '') + ' = @c$', { a: a, x: x, b: b, c: c }),
            t('Jadi $x = @x$.', 'So $x = @x$.', { x: x })]),
        explain: t('Timbangan tetap seimbang jika kita melakukan hal yang sama pada kedua sisi: menambah, mengurangi, mengalikan, atau membagi dengan bilangan yang sama.',
          'A scale stays balanced if we do the same to both sides: add, subtract, multiply or divide by the same number.')
      };
    }
  });

  N.define('MC6041', {
    title: t('Jari-Jari dan Diameter', 'Radius and Diameter'),
    intro: t('Diameter = 2 × jari-jari.', 'Diameter = 2 × radius.'),
    make: function (R) {
      var r = R.int(R.at(2, 2, 15), R.at(15, 30, 60)), askD = R.chance(0.5), thing = R.pick([t('roda sepeda', 'a bicycle wheel'), t('piring', 'a plate'), t('jam dinding', 'a wall clock'), t('tutup toples', 'a jar lid')]);
      return {
        text: askD ? t('Jari-jari @k adalah @r cm. Berapa diameternya?', 'The radius of @k is @r cm. What is its diameter?', { k: thing, r: r })
          : t('Diameter @k adalah @d cm. Berapa jari-jarinya?', 'The diameter of @k is @d cm. What is its radius?', { k: thing, d: 2 * r }),
        visual: function (box) {
          var s = D.box(box, 420, 340);
          D.describe(s, askD ? t('Lingkaran dengan titik pusat O; jari-jari bertanda @r cm, diameter bertanda ? cm', 'A circle with centre O; the radius is marked @r cm, the diameter ? cm', { r: r })
            : t('Lingkaran dengan titik pusat O; diameter bertanda @d cm, jari-jari bertanda ? cm', 'A circle with centre O; the diameter is marked @d cm, the radius ? cm', { d: 2 * r }));
          D.svg('circle', { cx: 210, cy: 170, r: 150, fill: '#e3f2fd', stroke: '#1e88e5', 'stroke-width': 5 }, s);
          D.svg('circle', { cx: 210, cy: 170, r: 7, fill: '#334' }, s);
          D.text(s, 196, 190, 'O', { 'font-size': 26 });
          if (askD) {
            D.svg('line', { x1: 210, y1: 170, x2: 316, y2: 64, stroke: '#e5533d', 'stroke-width': 5 }, s);
            D.text(s, 290, 128, r + ' cm', { 'font-size': 28, fill: '#c0392b' });
            D.svg('line', { x1: 60, y1: 170, x2: 360, y2: 170, stroke: '#2e7d32', 'stroke-width': 4, 'stroke-dasharray': '10 8' }, s);
            D.text(s, 300, 200, '? cm', { 'font-size': 28, fill: '#2e7d32' });
          } else {
            D.svg('line', { x1: 60, y1: 170, x2: 360, y2: 170, stroke: '#2e7d32', 'stroke-width': 5 }, s);
            D.text(s, 300, 200, 2 * r + ' cm', { 'font-size': 28, fill: '#2e7d32' });
            D.svg('line', { x1: 210, y1: 170, x2: 210, y2: 20, stroke: '#e5533d', 'stroke-width': 4, 'stroke-dasharray': '10 8' }, s);
            D.text(s, 250, 90, '? cm', { 'font-size': 28, fill: '#c0392b' });
          }
        },
        input: { kind: 'number', answer: askD ? 2 * r : r, unit: 'cm', traps: [{ at: askD ? r / 2 : 4 * r,
          why: askD ? t('Kamu membagi dua. Diameter dua kali jari-jari, jadi lebih panjang.', 'You halved it. The diameter is twice the radius, so it is longer.')
            : t('Kamu mengalikan dua. Jari-jari setengah diameter, jadi lebih pendek.', 'You doubled it. The radius is half the diameter, so it is shorter.'),
          hint: t('Diameter = 2 × jari-jari.', 'Diameter = 2 × radius.') }] },
        hint: askD ? t('Diameter melewati titik pusat, panjangnya dua kali jari-jari.', 'The diameter passes through the centre and is twice as long as the radius.')
          : t('Jari-jari adalah setengah diameter.', 'The radius is half the diameter.'),
        solution: askD ? [t('$d = 2 \\times r = 2 \\times @r = @d$ cm', '$d = 2 \\times r = 2 \\times @r = @d$ cm', { r: r, d: 2 * r })] : [t('$r = d : 2 = @d : 2 = @r$ cm', '$r = d \\div 2 = @d \\div 2 = @r$ cm', { r: r, d: 2 * r })],
        explain: t('Jari-jari menghubungkan titik pusat O dengan tepi lingkaran. Diameter menghubungkan dua titik di tepi dan melewati O.',
          'The radius joins the centre O to the edge of the circle. The diameter joins two points on the edge and passes through O.')
      };
    }
  });

  function tree(s, x, y) {
    D.svg('rect', { x: x - 5, y: y + 8, width: 10, height: 20, fill: '#6d4c41' }, s);
    D.svg('circle', { cx: x, cy: y - 4, r: 20, fill: '#388e3c', stroke: '#1b5e20', 'stroke-width': 2 }, s);
    D.svg('circle', { cx: x, cy: y, r: 5, fill: '#fff' }, s);
  }
  function house(s, x, y) {
    D.svg('rect', { x: x - 16, y: y - 8, width: 32, height: 26, fill: '#ffcc80', stroke: '#6d4c41', 'stroke-width': 2 }, s);
    D.svg('path', { d: 'M' + (x - 22) + ' ' + (y - 8) + ' L' + x + ' ' + (y - 30) + ' L' + (x + 22) + ' ' + (y - 8) + 'Z', fill: '#d84315' }, s);
    D.svg('circle', { cx: x, cy: y, r: 5, fill: '#334' }, s);
  }
  N.define('MC6051', {
    title: t('Mencari Harta Karun di Peta', 'Coordinates'),
    intro: t('Titik $(x, y)$: bergerak $x$ langkah ke kanan, lalu $y$ langkah ke atas dari titik $(0, 0)$.', 'The point $(x, y)$: go $x$ steps right, then $y$ steps up from $(0, 0)$.'),
    make: function (R) {
      // Easy: points given by their coordinates; medium: also steps from a landmark; hard: mostly steps,
      // also to the left and down.
      var N8 = 8, relative = R.chance(R.at(0, 0.5, 0.7)), landmark = [R.int(2, 6), R.int(2, 6)], lm = R.pick([['tree', t('pohon', 'tree')], ['house', t('rumah', 'house')]]);
      var dx = R.int(1, 2) * (R.chance(R.at(1, 0.7, 0.4)) ? 1 : -1), dy = R.int(1, 2) * (R.chance(R.at(1, 0.7, 0.4)) ? 1 : -1);
      var target = relative ? [landmark[0] + dx, landmark[1] + dy] : [R.int(1, 8), R.int(1, 8)];
      function steps(n, pos, neg) {
        var dir = n >= 0 ? pos : neg;
        return t('@n langkah ke @d', '@s @e', { n: Math.abs(n), d: dir[0], e: dir[1], s: N.count(Math.abs(n), '', 'step') });
      }
      var right = ['kanan', 'right'], left = ['kiri', 'left'], upw = ['atas', 'up'], down = ['bawah', 'down'];
      return {
        text: relative ? t('Harta karun terletak @a dan @b dari @l. Klik letak harta karun.', 'The treasure is @a and @b from the @l. Click where the treasure is.', { a: steps(dx, right, left), b: steps(dy, upw, down), l: lm[1] })
          : t('Harta karun terkubur di titik $(@x, @y)$. Klik letak harta karun.', 'The treasure is buried at the point $(@x, @y)$. Click where the treasure is.', { x: target[0], y: target[1] }),
        input: { kind: 'grid', size: N8, answer: target, landmarks: relative ? [{ at: landmark, draw: lm[0] === 'tree' ? tree : house, name: lm[1] }] : [],
          from: relative ? landmark : undefined, move: relative ? [dx, dy] : undefined, fromName: lm[1] },
        hint: relative ? t('@l ada di titik $(@x, @y)$. Hitung langkahnya dari sana.', 'The @l is at $(@x, @y)$. Count the steps from there.', { l: lm[1], x: landmark[0], y: landmark[1] })
          : t('Bilangan pertama menunjukkan langkah ke kanan, bilangan kedua langkah ke atas.', 'The first number tells the steps to the right, the second the steps up.'),
        solution: (relative ? [t('@l ada di $(@x, @y)$.', 'The @l is at $(@x, @y)$.', { l: lm[1], x: landmark[0], y: landmark[1] }),
          t('$(@x ' + (dx < 0 ? '-' : '+') + ' @a,\\ @y ' + (dy < 0 ? '-' : '+') + ' @b)$', '$(@x ' + (dx < 0 ? '-' : '+') + ' @a,\\ @y ' + (dy < 0 ? '-' : '+') + ' @b)$', { x: landmark[0], y: landmark[1], a: Math.abs(dx), b: Math.abs(dy) })] : [])
          .concat([t('Harta karun ada di $(@x, @y)$.', 'The treasure is at $(@x, @y)$.', { x: target[0], y: target[1] })]),
        explain: t('Koordinat selalu ditulis berurutan: dulu $x$ (mendatar), lalu $y$ (tegak). Titik $(2, 5)$ berbeda dengan titik $(5, 2)$.',
          'Coordinates are always written in order: first $x$ (across), then $y$ (up). The point $(2, 5)$ is not the same as $(5, 2)$.')
      };
    }
  });

  N.define('MC6061', {
    title: t('Volume Prisma Segitiga', 'Volume of a Triangular Prism'),
    intro: t('Volume prisma = luas alas × tinggi prisma.', 'Volume of a prism = area of the base × height of the prism.'),
    make: function (R) {
      var a = R.int(2, R.at(8, 12, 20)), h = R.int(2, R.at(6, 10, 16));
      if ((a * h) % 2) a += 1;
      var T = R.int(R.at(2, 5, 10), R.at(10, 20, 30)), base = a * h / 2, V = base * T;
      return {
        text: t('Alas prisma berbentuk segitiga dengan alas @a cm dan tinggi @h cm. Tinggi prisma @T cm. Berapa volumenya?', 'The base of a prism is a triangle with base @a cm and height @h cm. The prism is @T cm high. What is its volume?', { a: a, h: h, T: T }),
        visual: function (box) {
          var s = D.box(box, 520, 300);
          D.describe(s, t('Prisma segitiga; alas segitiga bertanda @a cm, tinggi segitiga @h cm, tinggi prisma @T cm', 'A triangular prism; the base of the triangle is marked @a cm, its height @h cm, the height of the prism @T cm', { a: a, h: h, T: T }));
          var A = [60, 250], B = [260, 250], C = [120, 150], o = [200, -100];
          function sh(p) { return [p[0] + o[0], p[1] + o[1]]; }
          var f = { fill: '#c5cae9', stroke: '#283593', 'stroke-width': 4, 'stroke-linejoin': 'round' };
          D.svg('path', Object.assign({ d: 'M' + B + ' L' + sh(B) + ' L' + sh(C) + ' L' + C + 'Z' }, f), s);
          D.svg('path', Object.assign({ d: 'M' + A + ' L' + B + ' L' + C + 'Z' }, f, { fill: '#9fa8da' }), s);
          D.svg('path', Object.assign({ d: 'M' + A + ' L' + sh(A) + ' L' + sh(C) + ' L' + C + 'Z' }, f, { fill: 'rgba(197,202,233,0.6)' }), s);
          D.svg('line', { x1: C[0], y1: C[1], x2: C[0], y2: 250, stroke: '#e5533d', 'stroke-width': 3, 'stroke-dasharray': '6 5' }, s);
          D.text(s, 160, 280, a + ' cm', { 'font-size': 24 });
          D.text(s, 80, 195, h + ' cm', { 'font-size': 24, fill: '#c0392b' });
          D.text(s, 420, 180, T + ' cm', { 'font-size': 24 });
        },
        input: { kind: 'number', answer: V, unit: '$\\text{cm}^3$', traps: [{ at: a * h * T,
          why: t('Kamu lupa mengalikan $\\frac{1}{2}$: alasnya segitiga, bukan persegi panjang.', 'You forgot the $\\frac{1}{2}$: the base is a triangle, not a rectangle.'),
          hint: t('Luas segitiga = $\\frac{1}{2} \\times$ alas $\\times$ tinggi.', 'Triangle area = $\\frac{1}{2} \\times$ base $\\times$ height.') }] },
        hint: t('Hitung dulu luas segitiga alas: $\\frac{1}{2} \\times @a \\times @h$.', 'First find the area of the triangular base: $\\frac{1}{2} \\times @a \\times @h$.', { a: a, h: h }),
        solution: [t('Luas alas: $\\frac{1}{2} \\times @a \\times @h = @b\\ \\text{cm}^2$', 'Base area: $\\frac{1}{2} \\times @a \\times @h = @b\\ \\text{cm}^2$', { a: a, h: h, b: base }),
          t('$V = @b \\times @T = @v\\ \\text{cm}^3$', '$V = @b \\times @T = @v\\ \\text{cm}^3$', { b: base, T: T, v: V })],
        explain: t('Prisma adalah tumpukan alas yang sama. Karena itu volumenya luas alas dikali tinggi, sama seperti balok.', 'A prism is a stack of identical bases, so its volume is the base area times the height, just as for a cuboid.')
      };
    }
  });

  N.define('MC6062', {
    title: t('Berapa Isi Kaleng Itu?', 'How Much Does the Can Hold?'),
    intro: t('Volume tabung = $\\pi \\times r \\times r \\times t$.', 'Volume of a cylinder = $\\pi \\times r \\times r \\times h$.'),
    make: function (R) {
      var use22 = R.chance(0.6), r = use22 ? R.pick(R.at([7], [7, 14], [7, 14, 21])) : 10, h = R.int(R.at(2, 5, 10), R.at(16, 20, 30)), V = use22 ? 22 * r * r * h / 7 : Math.round(314 * h);
      var base = use22 ? 22 * r * r / 7 : 314;
      return {
        text: t('Kaleng berbentuk tabung dengan jari-jari @r cm dan tinggi @h cm. Berapa volumenya? (Pakai $\\pi = @p$.)', 'A can is a cylinder with radius @r cm and height @h cm. What is its volume? (Use $\\pi = @p$.)', { r: r, h: h, p: use22 ? { id: '\\frac{22}{7}', en: '\\frac{22}{7}' } : { id: '3{,}14', en: '3.14' } }),
        visual: function (box) {
          var s = D.box(box, 300, 320);
          D.describe(s, t('Kaleng berbentuk tabung; jari-jari bertanda @r cm, tinggi bertanda @h cm', 'A can shaped like a cylinder; the radius is marked @r cm, the height @h cm', { r: r, h: h }));
          D.svg('path', { d: 'M50 60 V260 A100 30 0 0 0 250 260 V60', fill: '#b0bec5', stroke: '#455a64', 'stroke-width': 4 }, s);
          D.svg('ellipse', { cx: 150, cy: 60, rx: 100, ry: 30, fill: '#cfd8dc', stroke: '#455a64', 'stroke-width': 4 }, s);
          D.svg('line', { x1: 150, y1: 60, x2: 250, y2: 60, stroke: '#e5533d', 'stroke-width': 4 }, s);
          D.text(s, 200, 42, r + ' cm', { 'font-size': 24, fill: '#c0392b' });
          D.svg('rect', { x: 50, y: 130, width: 200, height: 60, fill: '#ef5350' }, s);
          D.text(s, 280, 160, h + ' cm', { 'font-size': 24 });
        },
        input: { kind: 'number', answer: V, unit: '$\\text{cm}^3$' },
        hint: t('Hitung dulu luas alas lingkaran: $\\pi \\times @r \\times @r$.', 'First find the area of the circular base: $\\pi \\times @r \\times @r$.', { r: r }),
        solution: [use22 ? t('Luas alas: $\\frac{22}{7} \\times @r \\times @r = @b\\ \\text{cm}^2$', 'Base area: $\\frac{22}{7} \\times @r \\times @r = @b\\ \\text{cm}^2$', { r: r, b: base })
          : t('Luas alas: $3{,}14 \\times 10 \\times 10 = 314\\ \\text{cm}^2$', 'Base area: $3.14 \\times 10 \\times 10 = 314\\ \\text{cm}^2$'),
        t('$V = @b \\times @h = @v\\ \\text{cm}^3$', '$V = @b \\times @h = @v\\ \\text{cm}^3$', { b: base, h: h, v: V })],
        explain: t('Tabung adalah "prisma" beralas lingkaran: volumenya luas alas dikali tinggi. $1\\ \\text{liter} = 1.000\\ \\text{cm}^3$.', 'A cylinder is a "prism" with a circular base: its volume is the base area times the height. $1\\ \\text{litre} = 1{,}000\\ \\text{cm}^3$.')
      };
    }
  });

  var SPORTS = [t('Sepak bola', 'Football'), t('Bulu tangkis', 'Badminton'), t('Voli', 'Volleyball'), t('Renang', 'Swimming'), t('Basket', 'Basketball')];
  N.define('MC6071', {
    title: t('Dari Tabel Frekuensi ke Diagram Batang', 'From a Frequency Table to a Bar Chart'),
    intro: t('Frekuensi adalah banyaknya kemunculan setiap data.', 'Frequency is how many times each value occurs.'),
    make: function (R) {
      // Easy: small frequencies; hard: the bars stand in another order than the table's columns.
      var n = 4, cats = R.shuffle(SPORTS).slice(0, n), vals = cats.map(function () { return R.int(1, R.at(5, 8, 8)); });
      var order = R.level === 2 ? R.shuffle([0, 1, 2, 3]) : [0, 1, 2, 3];
      if (order.join() === '0,1,2,3' && R.level === 2) order = [3, 2, 1, 0];
      return {
        text: t('Olahraga kesukaan siswa kelas 6. Buatlah diagram batang dari tabel frekuensi ini.', 'The favourite sports of the Year 6 pupils. Make a bar chart from this frequency table.'),
        visual: function (box) {
          var tb = D.el('table', 'data', box), tr1 = D.el('tr', '', tb), tr2 = D.el('tr', '', tb);
          D.el('th', '', tr1, N.T(t('Olahraga', 'Sport')));
          D.el('th', '', tr2, N.T(t('Frekuensi', 'Frequency')));
          cats.forEach(function (c, i) { D.el('td', '', tr1, N.T(c)); D.el('td', '', tr2, String(vals[i])); });
        },
        input: { kind: 'bars', labels: order.map(function (k) { return cats[k]; }), max: 8, answer: order.map(function (k) { return vals[k]; }), colors: ['#3b8fd9', '#e5533d', '#2eaa6a', '#f39c12'] },
        hint: t('Tinggi setiap batang harus sama dengan frekuensinya pada tabel. Baca angka pada sumbu tegak.', 'The height of each bar must equal its frequency in the table. Read the numbers on the vertical scale.'),
        solution: order.map(function (k) { return t('@c: batang setinggi @v.', '@c: a bar @v high.', { c: cats[k], v: vals[k] }); }),
        explain: t('Tabel frekuensi dan diagram batang memuat data yang sama. Diagram batang membuat perbandingan lebih mudah dilihat.', 'A frequency table and a bar chart hold the same data. The bar chart makes comparisons easier to see.')
      };
    }
  });

  // The two sides' letters as each language names them: Angka (A) and Gambar (G); Numbers (N) and Picture (P).
  var SIDE = { A: t('A', 'N'), G: t('G', 'P') };
  N.define('MC6081', {
    title: t('Melempar Koin Sepuluh Kali', 'Tossing a Coin Ten Times'),
    intro: t('Setiap koin punya dua sisi: Angka (A) dan Gambar (G). Tekan tombol untuk melempar koin 10 kali.', 'A coin has two sides: Numbers (N) and Picture (P). Press the button to toss the coin 10 times.'),
    make: function (R) {
      var tosses = [];
      for (var i = 0; i < 10; i++) tosses.push(R.chance(0.5) ? 'A' : 'G');
      // Easy: how often the Numbers side lands; medium: either side; hard: how many more of one side.
      var heads = tosses.filter(function (x) { return x === 'A'; }).length, askA = R.level === 0 || R.chance(0.5), more = R.level === 2;
      var side = askA ? 'A' : 'G', count = askA ? heads : 10 - heads;
      var answer = more ? Math.abs(2 * heads - 10) : count;
      var shown = 0;
      var letters = { id: tosses.join(' '), en: tosses.map(function (x) { return N.T(SIDE[x], 'en'); }).join(' ') };
      return {
        key: tosses.join('') + side + more,
        text: more ? t('Lempar koin 10 kali. Berapa kali lebih banyak sisi yang paling sering muncul?', 'Toss the coin 10 times. How many more times does the more frequent side land face up?')
          : askA ? t('Lempar koin 10 kali. Berapa kali muncul sisi Angka (A)?', 'Toss the coin 10 times. How many times does the Numbers side (N) land face up?')
            : t('Lempar koin 10 kali. Berapa kali muncul sisi Gambar (G)?', 'Toss the coin 10 times. How many times does the Picture side (P) land face up?'),
        visual: function (box) {
          var wrap = D.el('div', 'experiment', box);
          var btn = D.el('button', '', wrap, N.T(shown ? t('Sudah dilempar 10 kali', 'Tossed 10 times') : t('Lempar koin 10 kali', 'Toss the coin 10 times')));
          btn.type = 'button';
          btn.disabled = shown > 0;
          var s = D.box(wrap, 1000, 110);
          function draw() {
            s.innerHTML = '';
            D.describe(s, shown ? t('Hasil lemparan: @l', 'Tosses: @l', { l: function (l) {
              return tosses.map(function (x, k) { return k < shown ? N.T(x === 'A' ? t('Angka', 'Numbers') : t('Gambar', 'Picture'), l) : '?'; }).join(', ');
            } }) : t('10 koin yang belum dilempar', '10 coins not tossed yet'));
            for (var k = 0; k < 10; k++) {
              var x = 50 + k * 100, up = k < shown;
              D.svg('circle', { cx: x, cy: 55, r: 42, fill: up ? (tosses[k] === 'A' ? '#ffd54f' : '#bcaaa4') : '#eceff1', stroke: '#795548', 'stroke-width': 4 }, s);
              D.text(s, x, 58, up ? SIDE[tosses[k]] : '?', { 'font-size': 34, 'font-weight': 'bold' });
            }
          }
          draw();
          btn.addEventListener('click', function () {
            btn.disabled = true;
            (function step() {
              shown++;
              draw();
              if (shown < 10) setTimeout(step, 180);
              else btn.textContent = N.T(t('Sudah dilempar 10 kali', 'Tossed 10 times'));
            })();
          });
        },
        input: { kind: 'number', answer: answer, traps: more ? [{ at: Math.max(heads, 10 - heads),
          why: t('Itu banyak sisi yang paling sering muncul. Soalnya menanyakan selisihnya.', 'That is how often the more frequent side landed. The question asks how many more.'),
          hint: t('Kurangkan banyak sisi yang satu dari sisi yang lain.', 'Take the one side\u2019s count from the other\u2019s.') }] : [{ at: 10 - count,
          why: t('Itu banyak sisi yang lain.', 'That is the count of the other side.'), hint: t('Hitung huruf @x saja.', 'Count only the letter @x.', { x: SIDE[side] }) }] },
        hint: t('Lempar dulu koinnya, lalu hitung huruf @x pada hasil lemparan.', 'Toss the coins first, then count the letter @x in the results.', { x: more ? t('A dan G', 'N and P') : SIDE[side] }),
        solution: [t('Hasil lemparan: @l', 'Results: @l', { l: letters }),
          t('Angka (A): @x kali, Gambar (G): @y kali.', 'Numbers (N): @a, Picture (P): @g.', { x: heads, y: 10 - heads, a: N.count(heads, '', 'time'), g: N.count(10 - heads, '', 'time') }),
          more ? t('$@x - @y = @d$', '$@x - @y = @d$', { x: Math.max(heads, 10 - heads), y: Math.min(heads, 10 - heads), d: answer })
            : t('Frekuensi relatif @x adalah $\\frac{@n}{10}$; @x muncul @n kali.', 'The relative frequency of @x is $\\frac{@n}{10}$; @x landed @c.', { x: SIDE[side], n: count, c: N.count(count, '', 'time') })],
        explain: t('Peluang muncul Angka pada satu lemparan adalah $\\frac{1}{2}$. Pada 10 lemparan, hasilnya bisa berbeda dari 5 kali; semakin banyak lemparan, frekuensi relatifnya semakin dekat ke $\\frac{1}{2}$.',
          'The chance of Numbers on one toss is $\\frac{1}{2}$. In 10 tosses the result can differ from 5; the more tosses, the closer the relative frequency gets to $\\frac{1}{2}$.')
      };
    }
  });

  // ---------- measuring angles with a protractor ----------

  var ANGLE_LETTERS = [['A', 'B', 'C'], ['P', 'Q', 'R'], ['K', 'L', 'M'], ['D', 'E', 'F'], ['X', 'Y', 'Z'], ['S', 'T', 'U']];
  function angleKind(a) {
    return a < 90 ? t('lancip (kurang dari 90°)', 'acute (less than 90°)') : a === 90 ? t('siku-siku (tepat 90°)', 'a right angle (exactly 90°)') : t('tumpul (lebih dari 90°)', 'obtuse (more than 90°)');
  }
  function protractorSteps(v, a, c, x) {
    return [t('Letakkan titik tengah busur tepat di titik @v, dengan garis dasarnya pada sisi @v@a.', 'Put the centre of the protractor exactly on point @v, with its base line along side @v@a.', { v: v, a: a }),
      t('Baca skala yang angka 0-nya ada pada sisi @v@a, lalu ikuti skala itu sampai sisi @v@c.', 'Read the scale whose 0 is on side @v@a and follow that scale round to side @v@c.', { v: v, a: a, c: c }),
      t('Sudut itu @k. Besar sudut @a@v@c = @x°.', 'The angle is @k. Angle @a@v@c = @x°.', { k: angleKind(x), a: a, v: v, c: c, x: x })];
  }
  var PROTRACTOR_EXPLAIN = t('Busur derajat mempunyai dua skala, masing-masing dari 0 sampai 180. Pakai skala yang mulai dari 0 pada sisi sudut yang kamu letakkan di garis dasar. Sudut lancip kurang dari 90°, sudut siku-siku 90°, sudut tumpul di antara 90° dan 180°.',
    'A protractor has two scales, each from 0 to 180. Use the scale that starts at 0 on the side you put along the base line. An acute angle is less than 90°, a right angle is 90°, an obtuse angle is between 90° and 180°.');

  N.define('MC6101', {
    title: t('Mengukur Sudut dengan Busur Derajat', 'Measuring Angles with a Protractor'),
    intro: t('Besar sudut diukur dalam derajat (°).', 'Angles are measured in degrees (°).'),
    make: function (R) {
      // Easy: tens, one side level; medium: fives, turned by fifteens; hard: any whole degree, any way round.
      var a = R.level === 0 ? 10 * R.int(2, 16) : R.level === 1 ? 5 * R.int(3, 33) : R.int(12, 168);
      if (R.level === 2 && a % 5 === 0 && R.chance(0.7)) a += R.pick([1, 2, 3, -1, -2]);
      var start = R.level === 0 ? R.pick([0, 180]) : R.level === 1 ? 15 * R.int(0, 23) : R.int(0, 359);
      var turn = R.chance(0.5) ? 1 : -1;
      var letters = R.pick(ANGLE_LETTERS), names = { vertex: letters[1], ends: [letters[0], letters[2]] };
      return {
        text: t('Berapa derajat besar sudut @a@v@c? Ukurlah dengan busur derajat.', 'How many degrees is angle @a@v@c? Measure it with the protractor.', { a: letters[0], v: letters[1], c: letters[2] }),
        input: { kind: 'protractor', answer: a, rays: [start, start + turn * a], names: names },
        hint: t('Titik tengah busur di titik @v, garis dasarnya pada sisi @v@a. Skala yang benar mulai dari 0 pada sisi @v@a.', 'The protractor\'s centre on point @v, its base line along side @v@a. The right scale starts at 0 on side @v@a.', { v: letters[1], a: letters[0] }),
        solution: protractorSteps(letters[1], letters[0], letters[2], a),
        explain: PROTRACTOR_EXPLAIN
      };
    }
  });

  // The corners of a shape (counter-clockwise, y up) with their angles, made from whole degrees.
  function polygonWithAngles(R, kind, step) {
    var L = 300, pick = function (lo, hi) { return step * R.int(Math.ceil(lo / step), Math.floor(hi / step)); };
    if (kind === 'triangle') {
      var A, B;
      do { A = pick(25, 120); B = pick(25, 120); } while (A + B > 180 - 25 || A + B < 60);
      var C = 180 - A - B, b = L * Math.sin(B * Math.PI / 180) / Math.sin((A + B) * Math.PI / 180);
      return { pts: [[0, 0], [L, 0], [b * Math.cos(A * Math.PI / 180), b * Math.sin(A * Math.PI / 180)]], angles: [A, B, C],
        name: t('segitiga', 'triangle') };
    }
    var al = kind === 'trapezoid' ? pick(45, 80) : pick(40, 140), m = R.int(150, 220), dx = m * Math.cos(al * Math.PI / 180), dy = m * Math.sin(al * Math.PI / 180);
    if (kind === 'trapezoid') {
      var base = Math.max(L, 2 * dx + 90);
      return { pts: [[0, 0], [base, 0], [base - dx, dy], [dx, dy]], angles: [al, al, 180 - al, 180 - al], name: t('trapesium', 'trapezium') };
    }
    return { pts: [[0, 0], [L, 0], [L + dx, dy], [dx, dy]], angles: [al, 180 - al, al, 180 - al], name: t('jajar genjang', 'parallelogram') };
  }

  N.define('MC6102', {
    title: t('Sudut pada Bangun Datar', 'Angles in Flat Shapes'),
    intro: t('Sudut bangun datar diukur di titik sudutnya, di antara dua sisi yang bertemu di sana.', 'An angle of a flat shape is measured at its corner, between the two sides that meet there.'),
    make: function (R) {
      // Easy: triangles in tens; medium: triangles and parallelograms in fives; hard: any whole degree,
      // trapeziums too.
      var kind = R.pick(R.at(['triangle'], ['triangle', 'parallelogram'], ['triangle', 'parallelogram', 'trapezoid']));
      var shape = polygonWithAngles(R, kind, R.at(10, 5, 1));
      var n = shape.pts.length, k = R.int(0, n - 1), spin = R.level === 0 ? R.pick([0, 90, 180, 270]) : R.int(0, 359);
      var cos = Math.cos(spin * Math.PI / 180), sin = Math.sin(spin * Math.PI / 180);
      var moved = shape.pts.map(function (p) { var x = p[0] - shape.pts[k][0], y = p[1] - shape.pts[k][1]; return [x * cos - y * sin, x * sin + y * cos]; });
      var far = Math.max.apply(null, moved.map(function (p) { return Math.sqrt(p[0] * p[0] + p[1] * p[1]); }));
      moved = moved.map(function (p) { return [Math.round(p[0] * 265 / far * 10) / 10, Math.round(p[1] * 265 / far * 10) / 10]; });
      var dir = function (p) { return Math.atan2(p[1], p[0]) * 180 / Math.PI; };
      var prev = (k + n - 1) % n, next = (k + 1) % n;
      var letters = R.pick([['A', 'B', 'C', 'D'], ['K', 'L', 'M', 'N'], ['P', 'Q', 'R', 'S'], ['E', 'F', 'G', 'H']]).slice(0, n);
      var a = shape.angles[k], whole = letters.join('');
      var names = { vertex: letters[k], ends: [letters[next], letters[prev]] };
      return {
        text: t('Berapa derajat besar sudut @v pada @s @w? Ukurlah dengan busur derajat.', 'How many degrees is the angle at @v in @s @w? Measure it with the protractor.', { v: letters[k], s: shape.name, w: whole }),
        input: { kind: 'protractor', answer: a, rays: [dir(moved[next]), dir(moved[prev])], names: names, shape: moved, shapeLabels: letters,
          shapeName: t('@s @w', '@s @w', { s: shape.name, w: whole }) },
        hint: t('Sisi yang pendek boleh diperpanjang: garis putus-putus meneruskan sisi @v@a dan @v@c sampai melewati skala busur.', 'A short side may be drawn on: the dashed lines carry sides @v@a and @v@c on past the protractor\'s scale.', { v: letters[k], a: letters[next], c: letters[prev] }),
        solution: protractorSteps(letters[k], letters[next], letters[prev], a),
        explain: kind === 'triangle'
          ? [t('Ketiga sudut segitiga jumlahnya selalu 180°.', 'The three angles of a triangle always add up to 180°.'), PROTRACTOR_EXPLAIN]
          : [t('Keempat sudut segi empat jumlahnya selalu 360°; pada jajar genjang dan trapesium ini, dua sudut yang berdampingan jumlahnya 180°.', 'The four angles of a quadrilateral always add up to 360°; in this parallelogram or trapezium, two angles next to each other add up to 180°.'), PROTRACTOR_EXPLAIN]
      };
    }
  });
})();
