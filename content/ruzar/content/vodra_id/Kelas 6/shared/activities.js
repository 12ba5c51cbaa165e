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

  // Sulit for MC6041: the radius or diameter from how circles sit together: equal circles touching in a
  // row, a circle just filling a square, two equal circles across a larger one.
  function circleFacts(R) {
    var form = R.pick(['row', 'row', 'square', 'inside']), askR = R.chance(0.6), r = R.int(2, 25), n = R.int(2, 6), L, answer, text, hint, traps = [], solution, draw, said;
    // Things of their own size: cans, plates, barrels.
    var things = [[t('kaleng', 'cans'), 3, 12], [t('piring', 'plates'), 8, 15], [t('tong', 'barrels'), 20, 40]], thing = null;
    if (form === 'row') { var th = R.pick(things); thing = th[0]; r = R.int(th[1], th[2]); }
    if (form === 'row') {
      L = 2 * r * n; answer = askR ? r : 2 * r;
      text = t('@n @k yang sama besar dijajarkan bersentuhan dalam satu baris. Panjang barisannya @L cm. Berapa @w setiap @k?', '@n equal @k stand touching in a row. The row is @L cm long. What is the @e of each one?',
        { n: n, k: thing, L: L, w: askR ? t('jari-jari') : t('diameter'), e: askR ? 'radius' : 'diameter' });
      if (askR) traps.push({ at: 2 * r, why: t('Itu diameternya. Jari-jari setengah diameter.', 'That is the diameter. The radius is half the diameter.'), hint: t('Bagi diameter dengan 2.', 'Divide the diameter by 2.') });
      traps.push({ at: L / 2, why: t('Panjang barisan terdiri atas @n diameter.', 'The row is made of @n diameters.', { n: n }), hint: t('Bagi panjang barisan dengan @n.', 'Divide the length of the row by @n.', { n: n }) });
      hint = t('Panjang barisan = @n diameter.', 'The row\u2019s length = @n diameters.', { n: n });
      solution = [t('$d = @L : @n = @d$ cm', '$d = @L \\div @n = @d$ cm', { L: L, n: n, d: 2 * r })].concat(askR ? [t('$r = @d : 2 = @r$ cm', '$r = @d \\div 2 = @r$ cm', { d: 2 * r, r: r })] : []);
      said = t('@n lingkaran bersentuhan dalam satu baris sepanjang @L cm', '@n touching circles in a row @L cm long', { n: n, L: L });
      draw = function (s) {
        var u = Math.min(110, 900 / n);
        for (var i = 0; i < n; i++) D.svg('circle', { cx: 500 - n * u / 2 + u / 2 + i * u, cy: 40 + u / 2, r: u / 2 - 2, fill: '#e3f2fd', stroke: '#1e88e5', 'stroke-width': 4 }, s);
        var y = 60 + u, x0 = 500 - n * u / 2, x1 = 500 + n * u / 2;
        D.svg('line', { x1: x0, y1: y, x2: x1, y2: y, stroke: '#334', 'stroke-width': 3 }, s);
        D.svg('line', { x1: x0, y1: y - 12, x2: x0, y2: y + 12, stroke: '#334', 'stroke-width': 3 }, s);
        D.svg('line', { x1: x1, y1: y - 12, x2: x1, y2: y + 12, stroke: '#334', 'stroke-width': 3 }, s);
        D.text(s, 500, y + 34, L + ' cm', { 'font-size': 30, 'font-weight': 'bold' });
      };
    } else if (form === 'square') {
      answer = askR ? r : 2 * r;
      text = t('Sebuah lingkaran tepat mengisi persegi bersisi @a cm: lingkaran menyentuh keempat sisinya. Berapa @w lingkaran itu?', 'A circle just fills a square with sides of @a cm: it touches all four sides. What is the circle\u2019s @e?',
        { a: 2 * r, w: askR ? t('jari-jari') : t('diameter'), e: askR ? 'radius' : 'diameter' });
      if (askR) traps.push({ at: 2 * r, why: t('Itu diameternya. Jari-jari setengah diameter.', 'That is the diameter. The radius is half the diameter.'), hint: t('Bagi diameter dengan 2.', 'Divide the diameter by 2.') });
      traps.push({ at: 8 * r, why: t('Itu keliling persegi, bukan ukuran lingkarannya.', 'That is the square\u2019s perimeter, not the circle\u2019s size.'), hint: t('Diameter lingkaran sama dengan sisi persegi.', 'The circle\u2019s diameter equals the square\u2019s side.') });
      hint = t('Diameter lingkaran sama panjang dengan sisi persegi.', 'The circle\u2019s diameter is as long as the square\u2019s side.');
      solution = [t('$d = @a$ cm', '$d = @a$ cm', { a: 2 * r })].concat(askR ? [t('$r = @a : 2 = @r$ cm', '$r = @a \\div 2 = @r$ cm', { a: 2 * r, r: r })] : [t('Diameternya @a cm.', 'The diameter is @a cm.', { a: 2 * r })]);
      said = t('Lingkaran di dalam persegi bersisi @a cm', 'A circle inside a square with sides of @a cm', { a: 2 * r });
      draw = function (s) {
        D.svg('rect', { x: 80, y: 20, width: 240, height: 240, fill: '#fff8e1', stroke: '#f57f17', 'stroke-width': 4 }, s);
        D.svg('circle', { cx: 200, cy: 140, r: 118, fill: '#e3f2fd', stroke: '#1e88e5', 'stroke-width': 4 }, s);
        D.text(s, 200, 290, 2 * r + ' cm', { 'font-size': 30, 'font-weight': 'bold' });
      };
    } else {
      answer = askR ? 2 * r : 4 * r;
      text = t('Dua lingkaran kecil yang sama besar berjajar di dalam lingkaran besar; bersama-sama keduanya mengisi diameter lingkaran besar. Jari-jari lingkaran kecil @r cm. Berapa @w lingkaran besar?', 'Two equal small circles sit side by side inside a large circle, together filling its diameter. A small circle\u2019s radius is @r cm. What is the large circle\u2019s @e?',
        { r: r, w: askR ? t('jari-jari') : t('diameter'), e: askR ? 'radius' : 'diameter' });
      traps.push({ at: askR ? r : 2 * r, why: t('Itu ukuran lingkaran kecil.', 'That is the small circle\u2019s size.'), hint: t('Diameter besar = 2 diameter kecil.', 'The large diameter = 2 small diameters.') });
      if (askR) traps.push({ at: 4 * r, why: t('Itu diameter lingkaran besar. Jari-jarinya setengahnya.', 'That is the large circle\u2019s diameter. Its radius is half of it.'), hint: t('Bagi dengan 2.', 'Divide by 2.') });
      hint = t('Diameter lingkaran besar sama dengan dua diameter lingkaran kecil.', 'The large circle\u2019s diameter equals two small diameters.');
      solution = [t('Diameter kecil: $2 \\times @r = @d$ cm', 'Small diameter: $2 \\times @r = @d$ cm', { r: r, d: 2 * r }), t('Diameter besar: $2 \\times @d = @D$ cm', 'Large diameter: $2 \\times @d = @D$ cm', { d: 2 * r, D: 4 * r })]
        .concat(askR ? [t('Jari-jari besar: $@D : 2 = @R$ cm', 'Large radius: $@D \\div 2 = @R$ cm', { D: 4 * r, R: 2 * r })] : []);
      said = t('Dua lingkaran kecil berjajar di dalam lingkaran besar; jari-jari kecil @r cm', 'Two small circles side by side inside a large circle; the small radius is @r cm', { r: r });
      draw = function (s) {
        D.svg('circle', { cx: 200, cy: 150, r: 136, fill: '#fff8e1', stroke: '#f57f17', 'stroke-width': 4 }, s);
        D.svg('circle', { cx: 132, cy: 150, r: 66, fill: '#e3f2fd', stroke: '#1e88e5', 'stroke-width': 4 }, s);
        D.svg('circle', { cx: 268, cy: 150, r: 66, fill: '#e3f2fd', stroke: '#1e88e5', 'stroke-width': 4 }, s);
        D.svg('line', { x1: 132, y1: 150, x2: 198, y2: 150, stroke: '#e5533d', 'stroke-width': 4 }, s);
        D.text(s, 165, 126, r + ' cm', { 'font-size': 26, fill: '#c0392b', 'font-weight': 'bold' });
      };
    }
    return {
      key: form + ' ' + n + ' ' + r + ' ' + askR,
      text: text,
      visual: function (box) { var s = form === 'row' ? D.box(box, 1000, Math.min(110, 900 / n) + 110) : D.box(box, 400, 310); D.describe(s, said); draw(s); },
      input: { kind: 'number', answer: answer, unit: 'cm', traps: traps.filter(function (x) { return x.at !== answer; }) },
      hint: hint, solution: solution,
      explain: t('Jari-jari menghubungkan titik pusat O dengan tepi lingkaran. Diameter menghubungkan dua titik di tepi dan melewati O, jadi diameter = 2 × jari-jari.',
        'The radius joins the centre O to the edge of the circle. The diameter joins two points on the edge through O, so diameter = 2 × radius.')
    };
  }

  N.define('MC6041', {
    title: t('Jari-Jari dan Diameter', 'Radius and Diameter'),
    intro: t('Diameter = 2 × jari-jari.', 'Diameter = 2 × radius.'),
    make: function (R) {
      if (R.level === 2) return circleFacts(R);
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
      // Easy: small frequencies; medium: the bars stand in another order than the table's columns; hard:
      // also larger frequencies on a scale that counts in twos or fives.
      var scale = R.level === 2 ? R.pick([2, 5]) : 1, top = scale === 1 ? 8 : 10 * scale;
      var n = 4, cats = R.shuffle(SPORTS).slice(0, n), vals = cats.map(function () { return scale === 5 ? 5 * R.int(1, 10) : scale === 2 ? R.int(3, 20) : R.int(1, R.at(5, 8, 8)); });
      var order = R.level >= 1 && (R.level === 2 || R.chance(0.5)) ? R.shuffle([0, 1, 2, 3]) : [0, 1, 2, 3];
      if (order.join() === '0,1,2,3' && R.level === 2) order = [3, 2, 1, 0];
      return {
        text: t('Olahraga kesukaan siswa kelas 6. Buatlah diagram batang dari tabel frekuensi ini.', 'The favourite sports of the Year 6 pupils. Make a bar chart from this frequency table.'),
        visual: function (box) {
          var tb = D.el('table', 'data', box), tr1 = D.el('tr', '', tb), tr2 = D.el('tr', '', tb);
          D.el('th', '', tr1, N.T(t('Olahraga', 'Sport')));
          D.el('th', '', tr2, N.T(t('Frekuensi', 'Frequency')));
          cats.forEach(function (c, i) { D.el('td', '', tr1, N.T(c)); D.el('td', '', tr2, String(vals[i])); });
        },
        input: { kind: 'bars', labels: order.map(function (k) { return cats[k]; }), max: top, answer: order.map(function (k) { return vals[k]; }), colors: ['#3b8fd9', '#e5533d', '#2eaa6a', '#f39c12'],
          gridStep: scale > 1 ? scale : undefined, step: scale === 5 ? 5 : undefined },
        hint: scale === 2 ? t('Setiap garis pada sumbu tegak bernilai 2. Frekuensi ganjil ada di tengah antara dua garis.', 'Each line on the vertical scale is worth 2. An odd frequency lies halfway between two lines.')
          : scale === 5 ? t('Setiap garis pada sumbu tegak bernilai 5: hitung lima-lima.', 'Each line on the vertical scale is worth 5: count in fives.')
          : t('Tinggi setiap batang harus sama dengan frekuensinya pada tabel. Baca angka pada sumbu tegak.', 'The height of each bar must equal its frequency in the table. Read the numbers on the vertical scale.'),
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
      // Easy: how often the Numbers side lands; medium: either side, or how many more of one side; hard:
      // the relative frequency of a side, or how far its count is from the five expected.
      var heads = tosses.filter(function (x) { return x === 'A'; }).length, askA = R.level === 0 || R.chance(0.5), more = R.level === 1 && R.chance(0.4);
      var side = askA ? 'A' : 'G', count = askA ? heads : 10 - heads;
      var relative = R.level === 2 && R.chance(0.5), expectGap = R.level === 2 && !relative;
      var answer = more ? Math.abs(2 * heads - 10) : relative ? count / 10 : expectGap ? Math.abs(count - 5) : count;
      var shown = 0;
      var letters = { id: tosses.join(' '), en: tosses.map(function (x) { return N.T(SIDE[x], 'en'); }).join(' ') };
      return {
        key: tosses.join('') + side + more + relative + expectGap,
        text: relative ? (askA ? t('Lempar koin 10 kali. Berapa frekuensi relatif sisi Angka (A)? Tulis sebagai bilangan desimal.', 'Toss the coin 10 times. What is the relative frequency of the Numbers side (N)? Write it as a decimal.')
            : t('Lempar koin 10 kali. Berapa frekuensi relatif sisi Gambar (G)? Tulis sebagai bilangan desimal.', 'Toss the coin 10 times. What is the relative frequency of the Picture side (P)? Write it as a decimal.'))
          : expectGap ? (askA ? t('Lempar koin 10 kali. Peluang Angka $\\frac{1}{2}$, jadi Angka diharapkan muncul 5 kali. Berapa selisih banyak Angka (A) dengan harapan itu?', 'Toss the coin 10 times. The chance of Numbers is $\\frac{1}{2}$, so Numbers is expected 5 times. How far is the count of Numbers (N) from that?')
            : t('Lempar koin 10 kali. Peluang Gambar $\\frac{1}{2}$, jadi Gambar diharapkan muncul 5 kali. Berapa selisih banyak Gambar (G) dengan harapan itu?', 'Toss the coin 10 times. The chance of Picture is $\\frac{1}{2}$, so Picture is expected 5 times. How far is the count of Picture (P) from that?'))
          : more ? t('Lempar koin 10 kali. Berapa kali lebih banyak sisi yang paling sering muncul?', 'Toss the coin 10 times. How many more times does the more frequent side land face up?')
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
        input: relative ? { kind: 'number', answer: answer, decimal: true, traps: count ? [{ at: count,
          why: t('Itu frekuensinya. Frekuensi relatif adalah frekuensi dibagi banyak lemparan.', 'That is the frequency. The relative frequency is the frequency divided by the number of tosses.'),
          hint: t('Bagi dengan 10.', 'Divide by 10.') }] : [] } : expectGap ? { kind: 'number', answer: answer, traps: count !== answer ? [{ at: count,
          why: t('Itu banyaknya hasil percobaan. Soalnya menanyakan selisihnya dengan 5.', 'That is the count in the experiment. The question asks how far it is from 5.'),
          hint: t('Kurangkan yang lebih kecil dari yang lebih besar: hasil percobaan dan 5.', 'Take the smaller from the larger: the count and 5.') }] : [] } : { kind: 'number', answer: answer, traps: more ? [{ at: Math.max(heads, 10 - heads),
          why: t('Itu banyak sisi yang paling sering muncul. Soalnya menanyakan selisihnya.', 'That is how often the more frequent side landed. The question asks how many more.'),
          hint: t('Kurangkan banyak sisi yang satu dari sisi yang lain.', 'Take the one side\u2019s count from the other\u2019s.') }] : [{ at: 10 - count,
          why: t('Itu banyak sisi yang lain.', 'That is the count of the other side.'), hint: t('Hitung huruf @x saja.', 'Count only the letter @x.', { x: SIDE[side] }) }] },
        hint: t('Lempar dulu koinnya, lalu hitung huruf @x pada hasil lemparan.', 'Toss the coins first, then count the letter @x in the results.', { x: more ? t('A dan G', 'N and P') : SIDE[side] }),
        solution: [t('Hasil lemparan: @l', 'Results: @l', { l: letters }),
          t('Angka (A): @x kali, Gambar (G): @y kali.', 'Numbers (N): @a, Picture (P): @g.', { x: heads, y: 10 - heads, a: N.count(heads, '', 'time'), g: N.count(10 - heads, '', 'time') }),
          relative ? t('Frekuensi relatif @x: $\\frac{@n}{10} = @v$', 'The relative frequency of @x: $\\frac{@n}{10} = @v$', { x: SIDE[side], n: count, v: answer })
            : expectGap ? t('@x muncul @n kali, diharapkan 5 kali: selisihnya $@p - @q = @d$', '@x landed @c, 5 were expected: the gap is $@p - @q = @d$', { x: SIDE[side], n: count, c: N.count(count, '', 'time'), p: Math.max(count, 5), q: Math.min(count, 5), d: answer })
          : more ? t('$@x - @y = @d$', '$@x - @y = @d$', { x: Math.max(heads, 10 - heads), y: Math.min(heads, 10 - heads), d: answer })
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

  // ---------- fractions, decimals and percent; patterns; perimeter and area; durations ----------

  var T = N.T;

  // A hundred square with the first n squares shaded, for percent as "so many of a hundred".
  function hundredSquare(box, n) {
    var s = D.box(box, 340, 340);
    D.describe(s, t('Petak seratus dengan @n petak diarsir', 'A hundred square with @n squares shaded', { n: n }));
    for (var i = 0; i < 100; i++) {
      D.svg('rect', { x: 20 + (i % 10) * 30, y: 20 + Math.floor(i / 10) * 30, width: 30, height: 30,
        fill: i < n ? '#7e57c2' : '#fff', stroke: '#5e6b7a', 'stroke-width': 1.5 }, s);
    }
    D.svg('rect', { x: 20, y: 20, width: 300, height: 300, fill: 'none', stroke: '#334', 'stroke-width': 3 }, s);
  }
  function pct(p) { return { id: N.fmt(p, 'id') + '%', en: N.fmt(p, 'en') + '%' }; }
  var SIGN_OPTIONS = ['$<$', '$>$', '$=$'];
  var SHARE_OF = [
    [t('Ada @q siswa di sebuah sekolah. Sebanyak @p dari mereka bersepeda ke sekolah. Berapa siswa yang bersepeda?', 'A school has @q pupils. @p of them cycle to school. How many pupils cycle?'), t('siswa', 'pupils')],
    [t('Sebuah buku tebalnya @q halaman. Dina sudah membaca @p dari buku itu. Berapa halaman yang sudah dibaca Dina?', 'A book has @q pages. Dina has read @p of it. How many pages has Dina read?'), t('halaman', 'pages')],
    [t('Sebuah tangki berisi @q liter air. Sebanyak @p airnya dipakai untuk menyiram kebun. Berapa liter air yang dipakai?', 'A tank holds @q litres of water. @p of the water is used for the garden. How many litres are used?'), t('liter', 'litres')]
  ];

  N.define('MC6022', {
    title: t('Pecahan, Desimal, dan Persen Senilai', 'Equal Fractions, Decimals and Percentages'),
    intro: t('Persen berarti per seratus: $25\\% = \\frac{25}{100} = 0{,}25 = \\frac{1}{4}$.', 'Percent means per hundred: $25\\% = \\frac{25}{100} = 0.25 = \\frac{1}{4}$.'),
    make: function (R) {
      // Easy: halves, quarters, fifths and tenths; hard: eighths, fortieths, more than one whole and
      // fractions such as thirds to compare.
      var kind = R.pick(R.at(['toPct', 'toDec', 'decPct', 'compare', 'of'], ['toPct', 'toDec', 'toFrac', 'decPct', 'compare', 'of', 'of'], ['toPct', 'toDec', 'toFrac', 'compare', 'compare', 'of', 'of']));
      var d = R.pick(R.at([2, 4, 5, 10], [4, 5, 10, 20, 25, 50], [8, 20, 25, 40, 50])), n = R.int(1, d - 1);
      if (R.level === 2 && R.chance(0.25)) { d = R.pick([2, 4, 5]); n = d + R.int(1, d - 1); }
      var g = N.gcd(n, d); n /= g; d /= g;
      var p = Math.round(n * 10000 / d) / 100;
      var hint, solution, input, text, visual = null;
      var perHundred = 100 % d === 0;
      var toHundred = perHundred ? t('$\\frac{@n}{@d} = \\frac{@n \\times @k}{@d \\times @k} = \\frac{@p}{100}$', '$\\frac{@n}{@d} = \\frac{@n \\times @k}{@d \\times @k} = \\frac{@p}{100}$', { n: n, d: d, k: 100 / d, p: p })
        : t('$\\frac{@n}{@d} = @n : @d = @v$', '$\\frac{@n}{@d} = @n \\div @d = @v$', { n: n, d: d, v: p / 100 });
      if (kind === 'toPct') {
        text = t('Tuliskan $\\frac{@n}{@d}$ dalam bentuk persen.', 'Write $\\frac{@n}{@d}$ as a percentage.', { n: n, d: d });
        if (R.level === 0) visual = function (box) { hundredSquare(box, p); };
        input = { kind: 'number', answer: p, unit: '%', decimal: p % 1 !== 0, traps: [] };
        if (n !== p) input.traps.push({ at: n, why: t('Itu pembilangnya saja. Persen berarti per seratus.', 'That is just the numerator. Percent means per hundred.'), hint: t('Ubah dulu menjadi pecahan berpenyebut 100.', 'First change it to a fraction with denominator 100.') });
        if (p / 100 !== n) input.traps.push({ at: p / 100, why: t('Itu bentuk desimalnya. Untuk persen, kalikan dengan 100.', 'That is the decimal. For a percentage, multiply by 100.'), hint: t('$@v \\times 100 = ?$', '$@v \\times 100 = ?$', { v: p / 100 }) });
        hint = perHundred ? t('Ubah menjadi pecahan berpenyebut 100: kalikan pembilang dan penyebut dengan @k.', 'Change it to a fraction with denominator 100: multiply the top and bottom by @k.', { k: 100 / d })
          : t('Bagi pembilang dengan penyebut, lalu kalikan hasilnya dengan 100.', 'Divide the numerator by the denominator, then multiply by 100.');
        solution = [toHundred, perHundred ? t('$\\frac{@p}{100} = @p\\%$', '$\\frac{@p}{100} = @p\\%$', { p: p }) : t('$@v \\times 100\\% = @p\\%$', '$@v \\times 100\\% = @p\\%$', { v: p / 100, p: p })];
      } else if (kind === 'toDec' || kind === 'decPct') {
        if (kind === 'toDec' && R.level === 2 && R.chance(0.4)) p = R.pick([1, 2, 3, 4, 5, 6, 7, 8, 9, 2.5, 7.5, 12.5, 37.5]);
        else if (R.level === 0) p = R.pick([10, 20, 30, 40, 50, 60, 70, 80, 90, 25, 75, 5, 15, 35, 45]);
        else if (R.level === 1) p = R.int(1, 99);
        var v = Math.round(p * 1000) / 100000;
        if (R.level === 0) visual = function (box) { hundredSquare(box, p); };
        if (kind === 'toDec') {
          text = t('Tuliskan @p sebagai bilangan desimal.', 'Write @p as a decimal.', { p: pct(p) });
          input = { kind: 'number', answer: v, decimal: true, traps: [{ at: p, why: t('Itu bilangan persennya. @p berarti @p per seratus.', 'That is the percentage number. @p means @n per hundred.', { p: pct(p), n: p }), hint: t('Bagi dengan 100: geser koma dua tempat ke kiri.', 'Divide by 100: move the decimal point two places to the left.') }] };
          if (p < 10) input.traps.push({ at: p / 10, why: t('Itu @w, bukan perseratusan.', 'That is @w, not hundredths.', { w: t('persepuluhan', 'tenths') }), hint: t('$@p\\% = \\frac{@p}{100}$: perseratusan ada di tempat kedua sesudah koma.', '$@p\\% = \\frac{@p}{100}$: hundredths are in the second place after the point.', { p: p }) });
          hint = t('Persen berarti per seratus: bagi dengan 100.', 'Percent means per hundred: divide by 100.');
          solution = [t('$@p\\% = \\frac{@p}{100}$', '$@p\\% = \\frac{@p}{100}$', { p: p }), t('$\\frac{@p}{100} = @v$', '$\\frac{@p}{100} = @v$', { p: p, v: v })];
        } else {
          text = t('Tuliskan @v dalam bentuk persen.', 'Write @v as a percentage.', { v: v });
          input = { kind: 'number', answer: p, unit: '%', decimal: p % 1 !== 0, traps: [{ at: p / 10, why: t('Kamu mengalikan dengan 10. Untuk persen, kalikan dengan 100.', 'You multiplied by 10. For a percentage, multiply by 100.'), hint: t('Geser koma dua tempat ke kanan.', 'Move the decimal point two places to the right.') }] };
          hint = t('Kalikan dengan 100: geser koma dua tempat ke kanan.', 'Multiply by 100: move the decimal point two places to the right.');
          solution = [t('$@v = \\frac{@p}{100}$', '$@v = \\frac{@p}{100}$', { v: v, p: p }), t('$\\frac{@p}{100} = @p\\%$', '$\\frac{@p}{100} = @p\\%$', { p: p })];
        }
      } else if (kind === 'toFrac') {
        var q = R.pick(R.at([50], [10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 5, 15, 35, 45, 55, 65, 85, 95, 12, 24, 36, 44, 48, 64, 72, 84, 96], [4, 8, 16, 28, 32, 45, 52, 56, 68, 76, 88, 92, 125, 150, 175, 120, 140, 160, 250, 2.5, 12.5, 37.5, 62.5, 87.5]));
        var num = q * 10, den = 1000, gg = N.gcd(num, den); num /= gg; den /= gg;
        text = t('Tuliskan @p sebagai pecahan paling sederhana.', 'Write @p as a fraction in simplest form.', { p: pct(q) });
        input = { kind: 'fraction', answer: [num, den], simplest: true, mixed: num > den };
        hint = t('Tulis sebagai per seratus, lalu bagi pembilang dan penyebut dengan FPB-nya.', 'Write it as per hundred, then divide the top and bottom by their greatest common factor.');
        solution = [q % 1 ? t('$@p\\% = \\frac{@p}{100} = \\frac{@a}{1000}$', '$@p\\% = \\frac{@p}{100} = \\frac{@a}{1000}$', { p: q, a: q * 10 }) : t('$@p\\% = \\frac{@p}{100}$', '$@p\\% = \\frac{@p}{100}$', { p: q }),
          t('Bagi pembilang dan penyebut dengan @g: $\\frac{@n}{@d}$', 'Divide the top and bottom by @g: $\\frac{@n}{@d}$', { g: q % 1 ? gg : gg / 10, n: num, d: den })];
      } else if (kind === 'compare') {
        // Hard: also thirds and sixths, whose percentages do not end.
        if (R.level === 2 && R.chance(0.4)) { d = R.pick([3, 6]); n = R.int(1, d - 1); g = N.gcd(n, d); n /= g; d /= g; p = Math.round(n * 1000 / d) / 10; }
        var exact = Math.abs(p * d - n * 100) < 1e-9;
        var other = R.chance(R.at(0.25, 0.25, 0.2)) && exact ? p : Math.max(1, Math.round(p) + R.pick(R.at([-20, -10, 10, 20], [-10, -5, 5, 10, -15, 15], [-4, -2, -1, 1, 2, 4])));
        if (!exact && other === Math.round(p)) other += 1;
        var sign = Math.abs(other - p) < 1e-9 ? 2 : p < other ? 0 : 1;
        // Comparing the numerator with the percentage's number, as if both were whole numbers.
        var naive = n < other ? 0 : n > other ? 1 : 2;
        text = t('Pilih tanda yang tepat: $\\frac{@n}{@d}\\ \\square\\ @o\\%$', 'Choose the right sign: $\\frac{@n}{@d}\\ \\square\\ @o\\%$', { n: n, d: d, o: other });
        input = { kind: 'choice', options: SIGN_OPTIONS, answer: sign,
          mistake: function (i) {
            if (i === naive) return mistake(t('Kamu membandingkan pembilangnya dengan @o saja.', 'You compared just the numerator with @o.', { o: other }), t('Ubah dulu pecahannya menjadi persen.', 'First change the fraction to a percentage.'));
            return mistake(t('Ubah dulu $\\frac{@n}{@d}$ menjadi persen, lalu bandingkan.', 'First change $\\frac{@n}{@d}$ to a percentage, then compare.', { n: n, d: d }), null);
          } };
        hint = t('Ubah pecahannya menjadi persen, lalu bandingkan kedua persen.', 'Change the fraction to a percentage, then compare the two percentages.');
        var shown = exact ? t('$\\frac{@n}{@d} = @p\\%$', '$\\frac{@n}{@d} = @p\\%$', { n: n, d: d, p: p }) : t('$\\frac{@n}{@d}$ kira-kira @p%', '$\\frac{@n}{@d}$ is about @p%', { n: n, d: d, p: p });
        solution = [exact ? toHundred : t('$@n : @d = @v\\ldots$', '$@n \\div @d = @v\\ldots$', { n: n, d: d, v: Math.floor(n * 1000 / d) / 1000 }), shown,
          t('Jadi $\\frac{@n}{@d} ' + ['<', '>', '='][sign] + ' @o\\%$.', 'So $\\frac{@n}{@d} ' + ['<', '>', '='][sign] + ' @o\\%$.', { n: n, d: d, o: other })];
      } else {
        var pp = R.pick(R.at([10, 20, 25, 50], [5, 10, 15, 20, 25, 30, 40, 60, 75], [12.5, 35, 45, 65, 2.5, 17.5, 85, 32, 64]));
        var step = 1000 / N.gcd(Math.round(pp * 10), 1000);
        var qty = step * R.int(R.at(1, 2, 1), R.at(10, 20, 16));
        while (qty < 20) qty += step;
        var part = Math.round(pp * qty) / 100, ctx = R.pick(SHARE_OF);
        text = t(ctx[0].id, ctx[0].en, { q: qty, p: pct(pp) });
        input = { kind: 'number', answer: part, unit: ctx[1], traps: pp !== 50 && pp < 100 ? [{ at: qty - part, why: t('Itu sisanya, yaitu @r dari @q.', 'That is the rest, @r of @q.', { r: pct(100 - pp), q: qty }), hint: t('Hitung @p dari @q.', 'Work out @p of @q.', { p: pct(pp), q: qty }) }] : [] };
        if (pp * qty !== part && pp !== part) input.traps.push({ at: pp * qty, why: t('Kamu lupa membagi dengan 100.', 'You forgot to divide by 100.'), hint: t('@p berarti $\\frac{@n}{100}$.', '@p means $\\frac{@n}{100}$.', { p: pct(pp), n: pp }) });
        hint = pp % 1 === 0 && 100 % pp === 0 ? t('@p = $\\frac{1}{@k}$: bagi @q dengan @k.', '@p = $\\frac{1}{@k}$: divide @q by @k.', { p: pct(pp), k: 100 / pp, q: qty })
          : t('Hitung dulu 1% dari @q, atau kalikan @q dengan $\\frac{@p}{100}$.', 'Find 1% of @q first, or multiply @q by $\\frac{@p}{100}$.', { q: qty, p: pp });
        solution = [t('@r dari @q = $\\frac{@p}{100} \\times @q$', '@r of @q = $\\frac{@p}{100} \\times @q$', { r: pct(pp), p: pp, q: qty }),
          t('$\\frac{@p \\times @q}{100} = @a$', '$\\frac{@p \\times @q}{100} = @a$', { p: pp, q: qty, a: part })];
      }
      return {
        text: text, visual: visual, input: input, hint: hint, solution: solution,
        explain: t('Pecahan, desimal, dan persen dapat menunjukkan nilai yang sama: $\\frac{3}{4} = \\frac{75}{100} = 0{,}75 = 75\\%$. Untuk mengubah desimal menjadi persen, kalikan dengan 100.',
          'Fractions, decimals and percentages can show the same value: $\\frac{3}{4} = \\frac{75}{100} = 0.75 = 75\\%$. To change a decimal to a percentage, multiply by 100.')
      };
    }
  });

  // The rule of a number pattern as the option and the solution write it.
  function ruleText(r) {
    if (r.op === '+') return t('$+ @k$', '$+ @k$', { k: r.k });
    if (r.op === '-') return t('$- @k$', '$- @k$', { k: r.k });
    if (r.op === 'x') return t('$\\times @k$', '$\\times @k$', { k: r.k });
    if (r.op === ':') return t('$: @k$', '$\\div @k$', { k: r.k });
    if (r.op === 'x+') return t('$\\times @k$ lalu $' + (r.c < 0 ? '-' : '+') + ' @c$', '$\\times @k$ then $' + (r.c < 0 ? '-' : '+') + ' @c$', { k: r.k, c: Math.abs(r.c) });
    return t('selisihnya bertambah @k', 'the difference grows by @k', { k: r.k });
  }
  // One step of a rule as a formula: "@a + 7 = @b", or from @b to @c when second.
  function stepTex(r, l, second) {
    var sign = { '+': '+', '-': '-', x: '\\times', ':': l === 'en' ? '\\div' : ':', 'x+': '\\times' }[r.op];
    var from = second ? '@b' : '@a', to = second ? '@c' : '@b';
    return from + ' ' + sign + ' ' + r.k + (r.op === 'x+' ? (r.c < 0 ? ' - ' : ' + ') + Math.abs(r.c) : '') + ' = ' + to;
  }
  function applyRule(r, v, i) {
    if (r.op === '+') return v + r.k;
    if (r.op === '-') return v - r.k;
    if (r.op === 'x') return v * r.k;
    if (r.op === ':') return v / r.k;
    if (r.op === 'x+') return v * r.k + r.c;
    return v + r.d + i * r.k;
  }
  function listTex(vals, blank) {
    return function (l) { return vals.map(function (v, i) { return i === blank ? '\\square' : N.fmtTex(v, l); }).join(',\\ '); };
  }
  // Figure m of a tile pattern: a block of `rows` rows of m tiles and a tower of `extra` tiles on its first column.
  function tileFigures(box, rows, extra) {
    var u = 26, gap = 24, slot = function (m) { return Math.max(m * u, 104); }, w = gap + slot(1) + slot(2) + slot(3) + 3 * gap, top = 20, h = top + (rows + extra) * u + 56;
    var s = D.box(box, w, h);
    D.describe(s, t('Pola ke-1: @a ubin, pola ke-2: @b ubin, pola ke-3: @c ubin', 'Figure 1: @a, figure 2: @b, figure 3: @c', {
      a: rows + extra, b: 2 * rows + extra, c: 3 * rows + extra }));
    var x0 = gap, base = top + (rows + extra) * u;
    for (var m = 1; m <= 3; m++) {
      var x = x0 + (slot(m) - m * u) / 2;
      for (var r = 0; r < rows; r++) for (var c = 0; c < m; c++) D.svg('rect', { x: x + c * u, y: base - (r + 1) * u, width: u, height: u, fill: '#ffb74d', stroke: '#8d4e00', 'stroke-width': 2 }, s);
      for (var e = 0; e < extra; e++) D.svg('rect', { x: x, y: base - (rows + e + 1) * u, width: u, height: u, fill: '#4fc3f7', stroke: '#01579b', 'stroke-width': 2 }, s);
      D.text(s, x + m * u / 2, base + 34, t('Pola ke-@m', 'Figure @m', { m: m }), { 'font-size': 22 });
      x0 += slot(m) + gap;
    }
    return s;
  }

  N.define('MC6032', {
    title: t('Pola Membesar dan Mengecil', 'Growing and Shrinking Patterns'),
    intro: t('Cari aturan pola: apa yang dilakukan untuk pindah dari satu suku ke suku berikutnya?', 'Find the pattern\u2019s rule: what takes you from one term to the next?'),
    make: function (R) {
      var kind = R.pick(R.at(['next', 'next', 'rule', 'tiles'], ['next', 'missing', 'rule', 'tiles'], ['next', 'missing', 'rule', 'tiles', 'tiles']));
      if (kind === 'tiles') {
        // Figure m has rows × m + extra tiles; hard: a figure far along the pattern, or which figure has so many.
        var rows = R.int(R.at(1, 1, 2), R.at(2, 3, 4)), extra = R.int(0, R.at(2, 3, 4));
        if (rows === 1 && extra === 0) extra = 2;
        var m = R.level === 0 ? R.int(4, 5) : R.level === 1 ? R.int(4, 7) : R.int(8, 25), tiles = rows * m + extra, back = R.level === 2 && R.chance(0.4);
        var rule = extra ? '@r \\times @m + @e' : '@r \\times @m';
        var step = t('Setiap pola bertambah @r ubin: pola ke-@m memakai $' + rule + '$ ubin.', 'Each figure has @n more: the tiles of figure @m are $' + rule + '$.', { r: rows, m: back ? 'n' : m, e: extra, n: N.count(rows, '', 'tile') });
        var traps = [];
        if (extra) traps.push({ at: rows * m, why: t('Kamu lupa @e ubin biru yang selalu ada.', 'You forgot the blue tiles (@b) that every figure has.', { e: extra, b: N.count(extra, '', 'blue tile') }), hint: t('Setiap pola punya @e ubin biru.', 'Every figure has @b.', { e: extra, b: N.count(extra, '', 'blue tile') }) });
        if ((3 * rows + extra) * m % 3 === 0 && (3 * rows + extra) * m / 3 !== tiles) traps.push({ at: (3 * rows + extra) * m / 3, why: t('Pola ini tidak dikalikan: setiap pola hanya bertambah @r ubin.', 'This pattern does not multiply: each figure only gains @n.', { r: rows, n: N.count(rows, '', 'tile') }), hint: t('Hitung berapa ubin yang bertambah dari pola ke pola.', 'Count how many tiles are added from figure to figure.') });
        return {
          key: 'tiles ' + rows + ' ' + extra + ' ' + m + ' ' + back,
          text: back ? t('Pola ubin ini terus berlanjut. Pola ke berapa yang memakai @n ubin?', 'This tile pattern goes on. Which figure uses @n tiles?', { n: tiles })
            : t('Pola ubin ini terus berlanjut. Berapa banyak ubin pada pola ke-@m?', 'This tile pattern goes on. How many tiles are in figure @m?', { m: m }),
          visual: function (box) { tileFigures(box, rows, extra); },
          input: back ? { kind: 'number', answer: m, traps: extra && tiles % rows === 0 && tiles / rows !== m ? [{ at: tiles / rows, why: t('Kamu lupa mengurangi @e ubin biru dulu.', 'You forgot to take off the @b first.', { e: extra, b: N.count(extra, '', 'blue tile') }), hint: t('$@n - @e$, lalu bagi dengan @r.', '$@n - @e$, then divide by @r.', { n: tiles, e: extra, r: rows }) }] : [] }
            : { kind: 'number', answer: tiles, traps: traps },
          hint: t('Hitung ubin pada pola ke-1, ke-2, dan ke-3. Berapa yang bertambah setiap kali?', 'Count the tiles in figures 1, 2 and 3. How many are added each time?'),
          solution: back ? [t('Pola ke-1, ke-2, ke-3: @a, @b, @c ubin.', 'Figures 1, 2, 3: @a, @b, @c tiles.', { a: rows + extra, b: 2 * rows + extra, c: 3 * rows + extra }), step,
            t('$@n - @e = @p$ dan $@p : @r = @m$', '$@n - @e = @p$ and $@p \\div @r = @m$', { n: tiles, e: extra, p: tiles - extra, r: rows, m: m }), t('Jadi pola nomor @m.', 'So it is figure @m.', { m: m })]
            : [t('Pola ke-1, ke-2, ke-3: @a, @b, @c ubin.', 'Figures 1, 2, 3: @a, @b, @c tiles.', { a: rows + extra, b: 2 * rows + extra, c: 3 * rows + extra }), step,
              t('$' + rule + ' = @n$', '$' + rule + ' = @n$', { r: rows, m: m, e: extra, n: tiles })],
          explain: t('Pada pola yang membesar dengan tetap, banyak ubin bertambah sama setiap kali. Dengan aturannya, kita bisa menghitung pola yang jauh tanpa menggambarnya.',
            'In a pattern that grows steadily, the same number of tiles is added each time. With the rule we can work out a figure far along without drawing it.')
        };
      }
      // Number patterns. Easy: adding, taking away, doubling; hard: also two steps and growing differences.
      var op = R.pick(R.at(['+', '-', 'x'], ['+', '-', 'x', ':', '+', '-'], ['x', ':', 'x+', 'd+', '-', '+'])), r = { op: op }, start;
      if (op === '+' || op === '-') { r.k = R.int(R.at(2, 3, 6), R.at(9, 12, 25)); start = op === '+' ? R.int(1, R.at(20, 50, 120)) : r.k * 6 + R.int(0, R.at(20, 40, 100)); }
      else if (op === 'x') { r.k = R.level === 0 ? 2 : R.pick(R.at([2], [2, 3], [2, 3, 4])); start = R.int(1, R.at(6, 9, 9)); }
      else if (op === ':') { r.k = R.pick(R.at([2], [2], [2, 3])); start = Math.pow(r.k, 5) * R.int(1, r.k === 2 ? 9 : 3); if (R.level === 1) start = 16 * R.int(1, 12) * 2; }
      else if (op === 'x+') { r.k = R.pick([2, 3]); r.c = R.pick([-1, 1, 2]); start = R.int(2, 6); }
      else { r.k = R.int(1, 3); r.d = R.int(1, 5); start = R.int(1, 20); }
      var terms = [start];
      for (var i = 1; i < 6; i++) terms.push(applyRule(r, terms[i - 1], i - 1));
      var rule = ruleText(r);
      if (kind === 'rule') {
        var d0 = terms[1] - terms[0], wrongRules = [];
        if (op !== '+' && d0 > 0) wrongRules.push({ op: '+', k: d0 });
        if (op !== '-' && d0 < 0) wrongRules.push({ op: '-', k: -d0 });
        if (op === '+' || op === '-') wrongRules.push({ op: op === '+' ? '-' : '+', k: r.k }, { op: op === '+' ? 'x' : ':', k: 2 }, { op: op, k: r.k + 1 });
        if (op === 'x') wrongRules.push({ op: ':', k: r.k }, { op: 'x', k: r.k + 1 });
        if (op === ':') wrongRules.push({ op: 'x', k: r.k }, { op: ':', k: r.k + 1 });
        if (op === 'x+') wrongRules.push({ op: 'x', k: r.k }, { op: 'x+', k: r.k, c: -r.c });
        if (op === 'd+') wrongRules.push({ op: 'd+', k: r.k + 1, d: 0 }, { op: 'x', k: 2 });
        var shownTerms = terms.slice(0, 5);
        var o = R.options(r, wrongRules.filter(function (w) { return T(ruleText(w), 'id') !== T(rule, 'id'); }));
        var wrongAdd = op !== '+' && op !== '-' && d0 !== 0 ? wrongRules[0] : null;
        return {
          text: t('Apa aturan pola bilangan ini? $@s$', 'What is the rule of this number pattern? $@s$', { s: listTex(shownTerms, -1) }),
          input: { kind: 'choice', options: o.options.map(ruleText), answer: o.answer,
            mistake: function (i) {
              var w = o.options[i];
              if (wrongAdd && w === wrongAdd) return mistake(t('Aturan itu hanya cocok untuk dua suku pertama.', 'That rule fits only the first two terms.'), t('Periksa aturannya pada setiap pasangan suku.', 'Check the rule on every pair of terms.'));
              return mistake(t('Coba aturan itu pada suku pertama: hasilnya bukan suku kedua.', 'Try that rule on the first term: it does not give the second term.'), null);
            } },
          hint: t('Bandingkan setiap suku dengan suku sesudahnya. Apakah selisihnya tetap, atau bilangannya dikali atau dibagi?', 'Compare each term with the next. Is the difference the same, or are the numbers multiplied or divided?'),
          solution: [op === 'd+' ? t('Selisihnya @a, @b, @c, dan seterusnya.', 'The differences are @a, @b, @c and so on.', { a: r.d, b: r.d + r.k, c: r.d + 2 * r.k })
            : t('$' + stepTex(r, 'id') + '$ dan $' + stepTex(r, 'id', 1) + '$', '$' + stepTex(r, 'en') + '$ and $' + stepTex(r, 'en', 1) + '$', { a: terms[0], b: terms[1], c: terms[2] }),
            t('Aturan itu cocok untuk semua suku: @r', 'The rule fits every term: @r', { r: rule })],
          explain: t('Pola membesar memakai penjumlahan atau perkalian, pola mengecil memakai pengurangan atau pembagian. Selalu periksa aturan pada lebih dari dua suku.',
            'Growing patterns use adding or multiplying, shrinking patterns use taking away or dividing. Always check a rule on more than two terms.')
        };
      }
      var missing = kind === 'missing', blank = missing ? R.int(1, 3) : 5, answer = terms[blank];
      var shownList = missing ? terms.slice(0, 5) : terms.slice(0, 5);
      var before = terms[blank - 1], trapList = [];
      var d1 = terms[1] - terms[0];
      if (!missing && (op === 'x' || op === ':' || op === 'x+' || op === 'd+') && before + d1 !== answer && before + d1 > 0) trapList.push({ at: before + d1,
        why: t('Kamu menambah selisih dua suku pertama. Selisih pola ini tidak tetap.', 'You added the difference of the first two terms. This pattern\u2019s difference does not stay the same.'),
        hint: t('Aturannya bukan penjumlahan yang tetap. Coba perkalian atau pembagian.', 'The rule is not a fixed addition. Try multiplying or dividing.') });
      return {
        text: missing ? t('Bilangan berapa yang hilang pada pola ini? $@s$', 'Which number is missing from this pattern? $@s$', { s: listTex(shownList, blank) })
          : t('Lanjutkan pola bilangan ini. Berapa suku berikutnya? $@s,\\ \\ldots$', 'Continue this number pattern. What is the next term? $@s,\\ \\ldots$', { s: listTex(shownList, -1) }),
        input: { kind: 'number', answer: answer, traps: trapList },
        hint: t('Cari dulu aturannya: bandingkan setiap suku dengan suku sesudahnya.', 'Find the rule first: compare each term with the next.'),
        solution: [t('Aturannya: @r', 'The rule: @r', { r: rule }),
          op === 'd+' ? t('Selisihnya @a, @b, @c, dan seterusnya.', 'The differences are @a, @b, @c and so on.', { a: r.d, b: r.d + r.k, c: r.d + 2 * r.k }) : t('Setiap suku didapat dari suku sebelumnya dengan aturan itu.', 'Each term comes from the one before by that rule.'),
          op === 'd+' ? t('$@p + @d = @a$', '$@p + @d = @a$', { p: before, d: answer - before, a: answer })
            : op === 'x+' ? t('$@p \\times @k ' + (r.c < 0 ? '-' : '+') + ' @c = @a$', '$@p \\times @k ' + (r.c < 0 ? '-' : '+') + ' @c = @a$', { p: before, k: r.k, c: Math.abs(r.c), a: answer })
              : t('$@p ' + { '+': '+', '-': '-', x: '\\times', ':': ':' }[op] + ' @k = @a$', '$@p ' + { '+': '+', '-': '-', x: '\\times', ':': '\\div' }[op] + ' @k = @a$', { p: before, k: r.k, a: answer })],
        explain: t('Pola membesar memakai penjumlahan atau perkalian, pola mengecil memakai pengurangan atau pembagian. Aturan yang sama berlaku dari suku ke suku.',
          'Growing patterns use adding or multiplying, shrinking patterns use taking away or dividing. The same rule takes you from term to term.')
      };
    }
  });

  // A triangle on squared paper: base from (0, 0) to (b, 0), apex at (s, h), in grid squares.
  function triangleOnGrid(box, b, h, s, labels) {
    // Two squares of paper beside the triangle, for the height's label.
    var lo = Math.min(0, s), hi = Math.max(b, s), cols = hi - lo + 4, rows = h + 2, u = Math.min(44, 700 / cols, 400 / rows);
    var W = cols * u + 40, H = rows * u + 40, s0 = D.box(box, W, H);
    function X(x) { return 20 + (x - lo + 2) * u; }
    function Y(y) { return 20 + (rows - 1 - y) * u; }
    for (var i = 0; i <= cols; i++) D.svg('line', { x1: 20 + i * u, y1: 20, x2: 20 + i * u, y2: 20 + rows * u, stroke: '#cfd8dc', 'stroke-width': 1.5 }, s0);
    for (var j = 0; j <= rows; j++) D.svg('line', { x1: 20, y1: 20 + j * u, x2: 20 + cols * u, y2: 20 + j * u, stroke: '#cfd8dc', 'stroke-width': 1.5 }, s0);
    // A height outside the triangle stands on the base's extension, drawn dashed.
    if (s < 0 || s > b) D.svg('line', { x1: X(s < 0 ? s : b), y1: Y(0), x2: X(s < 0 ? 0 : s), y2: Y(0), stroke: '#5e6b7a', 'stroke-width': 3, 'stroke-dasharray': '8 6' }, s0);
    D.svg('path', { d: 'M' + X(0) + ' ' + Y(0) + ' L' + X(b) + ' ' + Y(0) + ' L' + X(s) + ' ' + Y(h) + 'Z', fill: 'rgba(255,183,77,0.55)', stroke: '#8d4e00', 'stroke-width': 4, 'stroke-linejoin': 'round' }, s0);
    D.svg('line', { x1: X(s), y1: Y(h), x2: X(s), y2: Y(0), stroke: '#c0392b', 'stroke-width': 3, 'stroke-dasharray': '8 6' }, s0);
    var q = Math.min(16, u * 0.45), dir = s >= b ? -1 : 1;
    D.svg('path', { d: 'M' + (X(s) + dir * q) + ' ' + Y(0) + ' v' + (-q) + ' h' + (-dir * q), fill: 'none', stroke: '#c0392b', 'stroke-width': 2 }, s0);
    if (labels) {
      D.text(s0, (X(0) + X(b)) / 2, Y(0) + u * 0.75, labels.b, { 'font-size': Math.max(24, u * 0.85), 'font-weight': 'bold' });
      var hOff = u * 0.25 + Math.max(24, u * 0.85) * 0.3 * String(labels.h).length;
      // Inside the triangle the label goes to the wider part, haloed so that a side under it does not hide it.
      var leftward = s <= 0 || (s < b && s > b - s);
      D.text(s0, X(s) + (leftward ? -1 : 1) * hOff, Y(h / 2), labels.h, { 'font-size': Math.max(24, u * 0.85), fill: '#c0392b', 'font-weight': 'bold', stroke: '#fff', 'stroke-width': 6, 'paint-order': 'stroke' });
      // The slanted left side's label stands off it on the outside, by the label's own half width.
      var fsz = Math.max(24, u * 0.85), len = Math.hypot(s, h), half = fsz * 0.6 * String(labels.side).length / 2;
      if (labels.side) D.text(s0, (X(0) + X(s)) / 2 - (h / len) * (u * 0.5 + half), (Y(0) + Y(h)) / 2 - (s / len) * u * 0.6, labels.side, { 'font-size': fsz, fill: '#37474f', 'font-weight': 'bold' });
    }
    return s0;
  }
  var SLANT = [[3, 4, 5], [4, 3, 5], [6, 8, 10], [8, 6, 10]];

  N.define('MC6091', {
    title: t('Alas Kali Tinggi Dibagi Dua', 'Base Times Height Divided by Two'),
    intro: t('Luas segitiga = alas × tinggi : 2. Tinggi selalu tegak lurus alas.', 'Area of a triangle = base × height ÷ 2. The height always meets the base at a right angle.'),
    make: function (R) {
      // Easy: right-angled triangles; medium: the height inside, sometimes a slanted side given too;
      // hard: drawn on squared paper to count, the height often outside, or the height from the area.
      var b = R.int(R.at(2, 4, 3), R.at(10, 12, 12)), h = R.int(R.at(2, 3, 3), R.at(8, 9, 9)), s, side = null;
      if (R.level === 0) { if ((b * h) % 2) b += 1; s = R.chance(0.5) ? 0 : b; }
      else if (R.level === 1) {
        if (R.chance(0.35)) { var tr = R.pick(SLANT); s = tr[0]; h = tr[1]; side = tr[2]; b = R.int(s + 2, s + 7); } else s = R.int(1, b - 1);
        if ((b * h) % 2) { b += 1; }
      } else s = R.chance(0.6) ? (R.chance(0.5) ? -R.int(1, 4) : b + R.int(1, 4)) : R.int(1, b - 1);
      var area = b * h / 2, counted = R.level === 2, backwards = R.level === 2 && R.chance(0.3), outside = s < 0 || s > b;
      var label = function (v) { return v + ' cm'; };
      var seen = counted ? null : { b: label(b), h: label(h), side: side ? label(side) : null };
      var visual = function (box) {
        var g = triangleOnGrid(box, b, h, s, backwards ? { b: label(b), h: '? cm' } : seen);
        D.describe(g, counted && !backwards ? t('Segitiga pada kertas berpetak: alasnya @b petak, tingginya @h petak@o', 'A triangle on squared paper: its base is @b squares long, its height @h squares@e', { b: b, h: h, o: outside ? t(', garis tingginya di luar segitiga', '') : '', e: outside ? ', the height line outside the triangle' : '' })
          : t('Segitiga dengan alas @b cm dan garis tinggi putus-putus@t', 'A triangle with base @b cm and a dashed height line@u', { b: b, t: backwards ? '' : ' ' + h + ' cm', u: backwards ? '' : ' of ' + h + ' cm' }));
      };
      if (backwards) {
        return {
          key: 'back ' + b + ' ' + h + ' ' + s,
          text: t('Luas segitiga ini @a $\\text{cm}^2$ dan alasnya @b cm. Berapa tingginya?', 'This triangle\u2019s area is @a $\\text{cm}^2$ and its base is @b cm. What is its height?', { a: area, b: b }),
          visual: visual,
          input: { kind: 'number', answer: h, unit: 'cm', traps: area / b !== h ? [{ at: area / b, why: t('Kamu lupa bahwa luas segitiga dibagi dua.', 'You forgot that a triangle\u2019s area is halved.'), hint: t('alas × tinggi = 2 × luas', 'base × height = 2 × area') }] : [] },
          hint: t('Alas × tinggi : 2 = @a, jadi alas × tinggi = @d.', 'Base × height ÷ 2 = @a, so base × height = @d.', { a: area, d: 2 * area }),
          solution: [t('$@b \\times t = 2 \\times @a = @d$', '$@b \\times h = 2 \\times @a = @d$', { b: b, a: area, d: 2 * area }), t('$t = @d : @b = @h$ cm', '$h = @d \\div @b = @h$ cm', { d: 2 * area, b: b, h: h })],
          explain: t('Dua segitiga yang sama dapat disusun menjadi jajaran genjang dengan alas dan tinggi yang sama. Karena itu luas segitiga setengah dari alas × tinggi.',
            'Two copies of a triangle make a parallelogram with the same base and height. That is why a triangle\u2019s area is half of base × height.')
        };
      }
      var traps = [{ at: b * h, why: t('Kamu lupa membagi dua. Alas × tinggi adalah luas persegi panjang di sekelilingnya.', 'You forgot to halve it. Base × height is the area of the rectangle around it.'), hint: t('Luas segitiga = alas × tinggi : 2.', 'Area of a triangle = base × height ÷ 2.') }];
      if (side) traps.push({ at: b * side / 2, why: t('Kamu memakai sisi miring. Tinggi adalah garis yang tegak lurus alas.', 'You used the slanted side. The height is the line at a right angle to the base.'), hint: t('Pakai garis putus-putus merah sebagai tinggi.', 'Use the red dashed line as the height.') });
      if (outside) traps.push({ at: (b + (s < 0 ? -s : s - b)) * h / 2, why: t('Bagian putus-putus bukan bagian alas. Alasnya hanya sisi segitiga.', 'The dashed part is not part of the base. The base is only the triangle\u2019s side.'), hint: t('Hitung petak alas dari sudut ke sudut segitiga saja.', 'Count the base squares from corner to corner of the triangle only.') });
      return {
        key: 'tri ' + b + ' ' + h + ' ' + s + ' ' + side,
        text: counted ? t('Setiap petak berukuran 1 cm × 1 cm. Berapa luas segitiga ini?', 'Each square is 1 cm by 1 cm. What is the area of this triangle?')
          : t('Alas segitiga ini @b cm dan tingginya @h cm. Berapa luasnya?', 'This triangle\u2019s base is @b cm and its height is @h cm. What is its area?', { b: b, h: h }),
        visual: visual,
        input: { kind: 'number', answer: area, unit: '$\\text{cm}^2$', decimal: area % 1 !== 0, traps: traps },
        hint: counted ? (outside ? t('Hitung petak alas segitiga, lalu petak garis tinggi merah. Tingginya boleh di luar segitiga.', 'Count the squares of the base, then of the red height line. The height may lie outside the triangle.')
          : t('Hitung petak alas segitiga, lalu petak garis tinggi merah.', 'Count the squares of the base, then of the red height line.'))
          : t('Luas = alas × tinggi : 2 = $@b \\times @h : 2$.', 'Area = base × height ÷ 2 = $@b \\times @h \\div 2$.', { b: b, h: h }),
        solution: (counted ? [t('Alas @b cm, tinggi @h cm.', 'Base @b cm, height @h cm.', { b: b, h: h })] : [])
          .concat([t('$@b \\times @h = @p$', '$@b \\times @h = @p$', { b: b, h: h, p: b * h }), t('$@p : 2 = @a\\ \\text{cm}^2$', '$@p \\div 2 = @a\\ \\text{cm}^2$', { p: b * h, a: area })]),
        explain: t('Dua segitiga yang sama dapat disusun menjadi jajaran genjang dengan alas dan tinggi yang sama. Karena itu luas segitiga setengah dari alas × tinggi, juga jika tingginya jatuh di luar segitiga.',
          'Two copies of a triangle make a parallelogram with the same base and height. That is why a triangle\u2019s area is half of base × height, also when the height falls outside the triangle.')
      };
    }
  });

  // A polygon given in cm (y upwards), scaled into a w × h drawing, each side labelled outside it (labels[i]
  // names the side from point i to point i + 1; null leaves it bare). dashed: extra lines [[p, q, label]].
  function shapeDrawing(box, pts, labels, opts) {
    opts = opts || {};
    var w = opts.w || 520, h = opts.h || 360, fs = opts.fs || 28, m = opts.m || 80, placed = [];
    var xs = pts.map(function (p) { return p[0]; }), ys = pts.map(function (p) { return p[1]; });
    var x0 = Math.min.apply(null, xs), x1 = Math.max.apply(null, xs), y0 = Math.min.apply(null, ys), y1 = Math.max.apply(null, ys);
    // Room beside the shape for the widest label, above and below it for one line.
    var widths = labels.concat((opts.dashed || []).map(function (d) { return d[2]; })).map(function (x) { return x ? fs * 0.6 * Math.max(T(x, 'id').length, T(x, 'en').length) : 0; });
    var mx = Math.max(m * 0.5, Math.max.apply(null, widths) + 18), my = fs + 24;
    var k = Math.min((w - 2 * mx) / (x1 - x0 || 1), (h - 2 * my) / (y1 - y0 || 1));
    // The drawing is only as large as the shape and its labels need, so that it is not shrunk for empty space.
    w = Math.max((x1 - x0) * k + 2 * mx, 4 * m); h = Math.max((y1 - y0) * k + 2 * my, 2 * m);
    var ox = (w - (x1 - x0) * k) / 2, oy = (h + (y1 - y0) * k) / 2;
    function P(p) { return [ox + (p[0] - x0) * k, oy - (p[1] - y0) * k]; }
    var s = D.box(box, w, h);
    // Signed area (y upwards): positive when the points run anticlockwise, so outward normals are known.
    var area2 = 0;
    pts.forEach(function (p, i) { var q = pts[(i + 1) % pts.length]; area2 += p[0] * q[1] - q[0] * p[1]; });
    var turn = area2 > 0 ? 1 : -1;
    D.svg('path', { d: 'M' + pts.map(function (p) { return P(p).join(' '); }).join(' L') + 'Z', fill: opts.fill || '#c8e6c9', stroke: opts.stroke || '#2e7d32', 'stroke-width': 4, 'stroke-linejoin': 'round' }, s);
    (opts.dashed || []).forEach(function (d) {
      var a = P(d[0]), b = P(d[1]);
      D.svg('line', { x1: a[0], y1: a[1], x2: b[0], y2: b[1], stroke: '#c0392b', 'stroke-width': 3, 'stroke-dasharray': '8 6' }, s);
      if (!d[2]) return;
      var dw = fs * 0.6 * T(d[2], 'id').length, cx = (a[0] + b[0]) / 2 + dw / 2 + 10, cy = (a[1] + b[1]) / 2;
      placed.push([cx - dw / 2 - 4, cy - fs / 2 - 4, cx + dw / 2 + 4, cy + fs / 2 + 4]);
      D.text(s, cx, cy, d[2], { 'font-size': fs, fill: '#c0392b', 'font-weight': 'bold' });
    });
    pts.forEach(function (p, i) {
      var q = pts[(i + 1) % pts.length], a = P(p), b = P(q);
      if (opts.ticks) {
        var mx = (a[0] + b[0]) / 2, my = (a[1] + b[1]) / 2, len = Math.hypot(b[0] - a[0], b[1] - a[1]), nx = -(b[1] - a[1]) / len, ny = (b[0] - a[0]) / len;
        D.svg('line', { x1: mx - nx * 10, y1: my - ny * 10, x2: mx + nx * 10, y2: my + ny * 10, stroke: '#2e7d32', 'stroke-width': 3 }, s);
      }
      if (labels[i] === null || labels[i] === undefined) return;
      var dx = q[0] - p[0], dy = q[1] - p[1], l = Math.hypot(dx, dy);
      // Outward normal on the screen (y down); the label stands off the side by its own half size, and
      // further, or along the side, where it would meet a label already placed (a notch's two short sides).
      var nx = turn * dy / l, ny = turn * dx / l, tw = fs * 0.6 * Math.max(T(labels[i], 'id').length, T(labels[i], 'en').length), th = fs;
      var off = Math.abs(nx) * (tw / 2 + 8) + Math.abs(ny) * (th / 2 + 8), len = Math.hypot(b[0] - a[0], b[1] - a[1]), ux = (b[0] - a[0]) / len, uy = (b[1] - a[1]) / len, at = null, tries = [];
      [1, 1.6, 2.3].forEach(function (k) { [0, 1, -1, 2, -2, 3, -3].forEach(function (j) { if (Math.abs(j) * th * 0.9 <= len / 2 + th) tries.push([k, j * th * 0.9]); }); });
      tries.some(function (c) {
        var x = (a[0] + b[0]) / 2 + nx * off * c[0] + ux * c[1], y = (a[1] + b[1]) / 2 + ny * off * c[0] + uy * c[1];
        x = Math.max(tw / 2 + 4, Math.min(w - tw / 2 - 4, x)); y = Math.max(th / 2 + 4, Math.min(h - th / 2 - 4, y));
        var box = [x - tw / 2 - 4, y - th / 2 - 4, x + tw / 2 + 4, y + th / 2 + 4];
        if (!at) at = [x, y, box];
        var free = placed.every(function (o) { return box[2] < o[0] || box[0] > o[2] || box[3] < o[1] || box[1] > o[3]; });
        if (free) at = [x, y, box];
        return free;
      });
      placed.push(at[2]);
      D.text(s, at[0], at[1], labels[i], { 'font-size': fs, 'font-weight': 'bold', fill: labels[i] === '? cm' ? '#c0392b' : '#1d2733' });
    });
    return s;
  }
  function cm(v) { return { id: N.fmt(v, 'id') + ' cm', en: N.fmt(v, 'en') + ' cm' }; }
  function sidesList(list) {
    return function (l) { return list.map(function (v) { return N.fmtTex(v, l); }).join(' + '); };
  }
  var ROOF = [[3, 4, 5], [4, 3, 5], [6, 8, 10], [8, 6, 10], [5, 12, 13], [9, 12, 15]];
  var RAMP = [[3, 4, 5], [4, 3, 5], [6, 8, 10], [8, 6, 10], [5, 12, 13], [12, 5, 13], [9, 12, 15], [12, 9, 15]];

  N.define('MC6092', {
    title: t('Keliling dan Luas Bangun Gabungan', 'Perimeter and Area of Composite Shapes'),
    intro: t('Luas bangun gabungan: pecah menjadi bangun-bangun sederhana. Keliling: jumlahkan semua sisi luarnya.', 'Area of a composite shape: split it into simple shapes. Perimeter: add up all its outside edges.'),
    make: function (R) {
      // Easy: an L-shape with every side given; medium: two of its sides to work out, or a roof on a
      // rectangle; hard: rectangles with a roof or a ramp, and L-shapes with sides to work out.
      var form = R.pick(R.at(['L'], ['L', 'L', 'roof'], ['L', 'roof', 'ramp'])), askArea = R.chance(0.5);
      var pts, labels, dashed = [], answer, traps = [], solution, hint, describeIt;
      if (form === 'L') {
        var W = R.int(R.at(5, 6, 8), R.at(10, 14, 20)), H = R.int(R.at(4, 5, 6), R.at(9, 12, 16)), w = R.int(2, W - 2), hh = R.int(2, H - 2), all = R.level === 0;
        pts = [[0, 0], [W, 0], [W, H - hh], [W - w, H - hh], [W - w, H], [0, H]];
        labels = [cm(W), cm(H - hh), all ? cm(w) : null, all ? cm(hh) : null, cm(W - w), cm(H)];
        describeIt = t('Bangun berbentuk L: sisi bawah @a, sisi kanan @b, @c@d sisi atas @e, sisi kiri @f', 'An L-shape: bottom side @a, right side @b, @c@d top side @e, left side @f',
          { a: cm(W), b: cm(H - hh), c: all ? t('lekukan @x dan @y,', 'the notch @x and @y,', { x: cm(w), y: cm(hh) }) : t('lekukan tanpa ukuran,', 'the notch without lengths,'), d: '', e: cm(W - w), f: cm(H) });
        if (askArea) {
          answer = W * H - w * hh;
          traps.push({ at: W * H, why: t('Itu luas persegi panjang utuh. Bagian yang terpotong harus dikurangi.', 'That is the area of the whole rectangle. The cut-out part must be taken away.'), hint: t('Kurangi luas potongan @w × @h.', 'Take away the cut-out\u2019s area, @w × @h.', { w: w, h: hh }) });
          if ((W - w) * H + W * (H - hh) !== answer) traps.push({ at: (W - w) * H + W * (H - hh), why: t('Ada bagian yang terhitung dua kali.', 'One part was counted twice.'), hint: t('Pecah bangun menjadi dua persegi panjang yang tidak bertumpuk.', 'Split the shape into two rectangles that do not overlap.') });
          hint = t('Pecah bangun menjadi dua persegi panjang, atau hitung persegi panjang utuh lalu kurangi potongannya.', 'Split the shape into two rectangles, or take the whole rectangle and subtract the cut-out.');
          solution = (all ? [] : [t('Lekukan: $@W - @a = @w$ cm dan $@H - @b = @h$ cm.', 'The notch: $@W - @a = @w$ cm and $@H - @b = @h$ cm.', { W: W, a: W - w, w: w, H: H, b: H - hh, h: hh })])
            .concat([t('Kiri: $@a \\times @H = @p\\ \\text{cm}^2$; kanan bawah: $@w \\times @b = @q\\ \\text{cm}^2$', 'Left: $@a \\times @H = @p\\ \\text{cm}^2$; lower right: $@w \\times @b = @q\\ \\text{cm}^2$', { a: W - w, H: H, p: (W - w) * H, w: w, b: H - hh, q: w * (H - hh) }),
              t('$@p + @q = @r\\ \\text{cm}^2$', '$@p + @q = @r\\ \\text{cm}^2$', { p: (W - w) * H, q: w * (H - hh), r: answer })]);
        } else {
          answer = 2 * (W + H);
          if (!all) traps.push({ at: W + (H - hh) + (W - w) + H, why: t('Dua sisi lekukan belum ikut dijumlahkan.', 'The two sides of the notch are not added yet.'), hint: t('Cari dulu panjang kedua sisi lekukan.', 'First work out the two sides of the notch.') });
          traps.push({ at: W * H - w * hh, why: t('Itu luasnya. Keliling adalah panjang tepinya.', 'That is the area. The perimeter is the length of its edge.'), hint: t('Jumlahkan semua sisi.', 'Add up all the sides.') });
          hint = all ? t('Jumlahkan keenam sisinya.', 'Add up all six sides.') : t('Sisi lekukan: @W − @a dan @H − @b.', 'The notch\u2019s sides: @W − @a and @H − @b.', { W: W, a: W - w, H: H, b: H - hh });
          solution = (all ? [] : [t('Lekukan: $@W - @a = @w$ cm dan $@H - @b = @h$ cm.', 'The notch: $@W - @a = @w$ cm and $@H - @b = @h$ cm.', { W: W, a: W - w, w: w, H: H, b: H - hh, h: hh })])
            .concat([t('$K = @s$', '$P = @s$', { s: sidesList([W, H - hh, w, hh, W - w, H]) }), t('Kelilingnya @k cm.', 'The perimeter is @k cm.', { k: answer })]);
        }
      } else if (form === 'roof') {
        var tr = R.pick(ROOF), Wr = 2 * tr[0], Hr = R.int(3, 10), tt = tr[1], sl = tr[2];
        pts = [[0, 0], [Wr, 0], [Wr, Hr], [Wr / 2, Hr + tt], [0, Hr]];
        labels = [cm(Wr), cm(Hr), cm(sl), askArea ? null : cm(sl), null];
        if (askArea) dashed = [[[Wr / 2, Hr], [Wr / 2, Hr + tt], cm(tt)]];
        describeIt = t('Persegi panjang @a × @b dengan segitiga di atasnya; @c', 'A rectangle @a by @b with a triangle on top; @d', { a: cm(Wr), b: cm(Hr), c: askArea ? t('tinggi segitiga @t', '', { t: cm(tt) }) : t('sisi miringnya @s', '', { s: cm(sl) }), d: askArea ? t('the triangle\u2019s height is @t', 'the triangle\u2019s height is @t', { t: cm(tt) }) : t('its slanted sides are @s', 'its slanted sides are @s', { s: cm(sl) }) });
        if (askArea) {
          answer = Wr * Hr + Wr * tt / 2;
          traps.push({ at: Wr * Hr + Wr * tt, why: t('Kamu lupa membagi dua luas segitiganya.', 'You forgot to halve the triangle\u2019s area.'), hint: t('Luas segitiga = alas × tinggi : 2.', 'Area of a triangle = base × height ÷ 2.') });
          traps.push({ at: Wr * Hr, why: t('Itu luas persegi panjangnya saja.', 'That is only the rectangle\u2019s area.'), hint: t('Tambahkan luas segitiga di atasnya.', 'Add the area of the triangle on top.') });
          hint = t('Luas persegi panjang + luas segitiga.', 'Area of the rectangle + area of the triangle.');
          solution = [t('Persegi panjang: $@a \\times @b = @p\\ \\text{cm}^2$', 'Rectangle: $@a \\times @b = @p\\ \\text{cm}^2$', { a: Wr, b: Hr, p: Wr * Hr }),
            t('Segitiga: $@a \\times @t : 2 = @q\\ \\text{cm}^2$', 'Triangle: $@a \\times @t \\div 2 = @q\\ \\text{cm}^2$', { a: Wr, t: tt, q: Wr * tt / 2 }),
            t('$@p + @q = @r\\ \\text{cm}^2$', '$@p + @q = @r\\ \\text{cm}^2$', { p: Wr * Hr, q: Wr * tt / 2, r: answer })];
        } else {
          answer = Wr + 2 * Hr + 2 * sl;
          traps.push({ at: 2 * Wr + 2 * Hr + 2 * sl, why: t('Sisi atas persegi panjang ada di dalam bangun, bukan di tepinya.', 'The rectangle\u2019s top side is inside the shape, not on its edge.'), hint: t('Jumlahkan hanya sisi-sisi luar.', 'Add only the outside edges.') });
          traps.push({ at: Wr + 2 * Hr + sl, why: t('Segitiga punya dua sisi miring yang sama panjang.', 'The triangle has two slanted sides of the same length.'), hint: t('Hitung kedua sisi miringnya.', 'Count both slanted sides.') });
          hint = t('Jalan mengelilingi tepi bangun: sisi bawah, dua sisi tegak, dan dua sisi miring.', 'Go round the edge: the bottom, the two upright sides and the two slanted sides.');
          solution = [t('$K = @s$', '$P = @s$', { s: sidesList([Wr, Hr, sl, sl, Hr]) }), t('Kelilingnya @k cm.', 'The perimeter is @k cm.', { k: answer })];
        }
      } else {
        var rp3 = R.pick(RAMP), c = rp3[0], Hm = rp3[1], sm = rp3[2], Wm = R.int(4, 14);
        pts = [[0, 0], [Wm + c, 0], [Wm, Hm], [0, Hm]];
        labels = [cm(Wm + c), cm(sm), cm(Wm), cm(Hm)];
        describeIt = t('Bangun dari persegi panjang dan segitiga siku-siku: sisi bawah @a, sisi miring @b, sisi atas @c, sisi kiri @d', 'A rectangle with a right triangle beside it: bottom side @a, slanted side @b, top side @c, left side @d', { a: cm(Wm + c), b: cm(sm), c: cm(Wm), d: cm(Hm) });
        dashed = [[[Wm, 0], [Wm, Hm], null]];
        if (askArea) {
          answer = Wm * Hm + c * Hm / 2;
          traps.push({ at: Wm * Hm + c * Hm, why: t('Kamu lupa membagi dua luas segitiganya.', 'You forgot to halve the triangle\u2019s area.'), hint: t('Luas segitiga = alas × tinggi : 2.', 'Area of a triangle = base × height ÷ 2.') });
          traps.push({ at: (Wm + c) * Hm, why: t('Bagian kanan adalah segitiga, bukan persegi panjang.', 'The right part is a triangle, not a rectangle.'), hint: t('Pecah menjadi persegi panjang dan segitiga.', 'Split it into a rectangle and a triangle.') });
          hint = t('Alas segitiga: @a − @b.', 'The triangle\u2019s base: @a − @b.', { a: Wm + c, b: Wm });
          solution = [t('Persegi panjang: $@a \\times @b = @p\\ \\text{cm}^2$', 'Rectangle: $@a \\times @b = @p\\ \\text{cm}^2$', { a: Wm, b: Hm, p: Wm * Hm }),
            t('Segitiga: alas $@x - @a = @c$, luas $@c \\times @b : 2 = @q\\ \\text{cm}^2$', 'Triangle: base $@x - @a = @c$, area $@c \\times @b \\div 2 = @q\\ \\text{cm}^2$', { x: Wm + c, a: Wm, c: c, b: Hm, q: c * Hm / 2 }),
            t('$@p + @q = @r\\ \\text{cm}^2$', '$@p + @q = @r\\ \\text{cm}^2$', { p: Wm * Hm, q: c * Hm / 2, r: answer })];
        } else {
          answer = 2 * Wm + c + sm + Hm;
          traps.push({ at: answer + Hm, why: t('Garis putus-putus ada di dalam bangun, bukan di tepinya.', 'The dashed line is inside the shape, not on its edge.'), hint: t('Jumlahkan hanya keempat sisi luar.', 'Add only the four outside edges.') });
          hint = t('Bangun ini punya empat sisi luar.', 'This shape has four outside edges.');
          solution = [t('$K = @s$', '$P = @s$', { s: sidesList([Wm + c, sm, Wm, Hm]) }), t('Kelilingnya @k cm.', 'The perimeter is @k cm.', { k: answer })];
        }
      }
      return {
        key: form + ' ' + JSON.stringify(pts) + ' ' + askArea,
        text: askArea ? t('Berapa luas bangun gabungan ini?', 'What is the area of this composite shape?') : t('Berapa keliling bangun gabungan ini?', 'What is the perimeter of this composite shape?'),
        visual: function (box) { D.describe(shapeDrawing(box, pts, labels, { dashed: dashed }), describeIt); },
        input: { kind: 'number', answer: answer, unit: askArea ? '$\\text{cm}^2$' : 'cm', traps: traps.filter(function (x, i) { return x.at !== answer && traps.findIndex(function (y) { return y.at === x.at; }) === i; }) },
        hint: hint, solution: solution,
        explain: askArea ? t('Luas bangun gabungan adalah jumlah luas bagian-bagiannya, atau luas bangun besar dikurangi bagian yang terpotong.', 'The area of a composite shape is the sum of its parts\u2019 areas, or a larger shape\u2019s area minus the part cut away.')
          : t('Keliling adalah panjang seluruh tepi bangun. Garis di dalam bangun tidak ikut dihitung.', 'The perimeter is the length of the whole edge of a shape. Lines inside the shape do not count.')
      };
    }
  });

  var POLYGON_NAMES = {
    3: [t('segitiga sama sisi', 'equilateral triangle'), t('segitiga', 'triangle')], 4: [t('persegi', 'square'), t('segi empat', 'quadrilateral')],
    5: [t('segi lima beraturan', 'regular pentagon'), t('segi lima', 'pentagon')], 6: [t('segi enam beraturan', 'regular hexagon'), t('segi enam', 'hexagon')],
    7: [t('segi tujuh beraturan', 'regular heptagon'), t('segi tujuh', 'heptagon')], 8: [t('segi delapan beraturan', 'regular octagon'), t('segi delapan', 'octagon')]
  };
  function regularPoints(n) {
    var pts = [];
    for (var i = 0; i < n; i++) { var a = -Math.PI / 2 - Math.PI / n + 2 * Math.PI * i / n; pts.push([Math.cos(a) * 10, Math.sin(a) * 10]); }
    return pts;
  }
  // A convex polygon of n sides whose drawn sides roughly follow whole-centimetre lengths near `size`.
  function irregular(R, n, size) {
    var angles = [], pts = [];
    for (var i = 0; i < n; i++) angles.push((i + 0.25 + R.int(0, 50) / 100) * 2 * Math.PI / n);
    angles.forEach(function (a) { var r = 1 + R.int(-20, 20) / 100; pts.push([Math.cos(a) * r, Math.sin(a) * r]); });
    var lens = pts.map(function (p, i) { var q = pts[(i + 1) % n]; return Math.hypot(q[0] - p[0], q[1] - p[1]); });
    var unit = size / (lens.reduce(function (a, b) { return a + b; }) / n);
    return { pts: pts, sides: lens.map(function (l) { return Math.max(2, Math.round(l * unit)); }) };
  }

  N.define('MC6093', {
    title: t('Keliling Segi Banyak', 'Perimeter of Polygons'),
    intro: t('Keliling segi banyak adalah jumlah panjang semua sisinya.', 'The perimeter of a polygon is the sum of all its side lengths.'),
    make: function (R) {
      // Easy: triangles to hexagons; medium: up to octagons, longer sides; hard: a missing side from the
      // perimeter, the side of a regular polygon, sides with half centimetres.
      var kind = R.pick(R.at(['regular', 'irregular'], ['regular', 'irregular', 'irregular'], ['regular', 'missing', 'side', 'missing']));
      var n, s, pts, labels, answer, traps = [], text, hint, solution, ticks = false, describeIt;
      if (kind === 'regular' || kind === 'side') {
        n = R.int(R.at(3, 5, 5), R.at(6, 8, 8)); s = R.int(R.at(2, 3, 4), R.at(12, 25, 30));
        if (R.level === 2 && kind === 'regular') s += 0.5;
        pts = regularPoints(n); ticks = true;
        var P = n * s, name = POLYGON_NAMES[n][0];
        labels = pts.map(function (p, i) { return i === 0 ? (kind === 'side' ? '? cm' : cm(s)) : null; });
        describeIt = t('@N: @k sisi yang sama panjang@l', '@E: @k sides of equal length@m', { N: name, E: name, k: n, l: kind === 'side' ? '' : t(', satu sisi bertanda @s', '', { s: cm(s) }), m: kind === 'side' ? '' : ', one marked ' + N.fmt(s, 'en') + ' cm' });
        if (kind === 'side') {
          answer = s;
          text = t('Keliling sebuah @N adalah @P cm. Berapa panjang setiap sisinya?', 'The perimeter of a @N is @P cm. How long is each side?', { N: name, P: P });
          traps.push({ at: P * n, why: t('Kamu mengalikan. Panjang sisi lebih pendek daripada kelilingnya.', 'You multiplied. A side is shorter than the perimeter.'), hint: t('Bagi keliling dengan banyak sisi.', 'Divide the perimeter by the number of sides.') });
          if (n !== 4 && P % 4 === 0) traps.push({ at: P / 4, why: t('Sebuah @N punya @n sisi, bukan 4.', 'A @N has @n sides, not 4.', { N: name, n: n }), hint: t('Hitung sisinya pada gambar.', 'Count the sides in the picture.') });
          hint = t('Semua sisi sama panjang: bagi keliling dengan @n.', 'All sides are equal: divide the perimeter by @n.', { n: n });
          solution = [t('Sebuah @N punya @n sisi yang sama panjang.', 'A @N has @n equal sides.', { N: name, n: n }), t('$@P : @n = @s$ cm', '$@P \\div @n = @s$ cm', { P: P, n: n, s: s })];
        } else {
          answer = P;
          text = t('Berapa keliling @N ini?', 'What is the perimeter of this @N?', { N: name });
          [n - 1, n + 1].forEach(function (m) { traps.push({ at: m * s, why: t('Hitung lagi banyak sisinya: sebuah @N punya @n sisi.', 'Count the sides again: a @N has @n sides.', { N: name, n: n }), hint: t('Beri tanda setiap sisi sambil menghitung.', 'Mark each side as you count.') }); });
          if (n !== 4) traps.push({ at: 4 * s, why: t('Itu keliling persegi. Sebuah @N punya @n sisi.', 'That is a square\u2019s perimeter. A @N has @n sides.', { N: name, n: n }), hint: t('Kalikan panjang sisi dengan @n.', 'Multiply the side by @n.', { n: n }) });
          hint = t('Semua sisinya sama panjang. Berapa banyak sisinya?', 'All its sides are equal. How many sides does it have?');
          solution = [t('Sebuah @N punya @n sisi, masing-masing @s.', 'A @N has @n sides, each @s.', { N: name, n: n, s: cm(s) }), t('$K = @n \\times @s = @P$ cm', '$P = @n \\times @s = @k$ cm', { n: n, s: s, P: P, k: P })];
        }
      } else {
        n = R.int(R.at(3, 4, 4), R.at(4, 6, 6));
        var poly = irregular(R, n, R.at(6, 12, 18)), sides = poly.sides, total = sides.reduce(function (a, b) { return a + b; });
        pts = poly.pts;
        var name2 = POLYGON_NAMES[n][1];
        if (kind === 'missing') {
          var gap = R.int(0, n - 1);
          answer = sides[gap];
          labels = sides.map(function (v, i) { return i === gap ? '? cm' : cm(v); });
          text = t('Keliling @N ini @P cm. Berapa panjang sisi yang ditandai "?"?', 'The perimeter of this @N is @P cm. How long is the side marked "?"?', { N: name2, P: total });
          var rest = total - answer;
          traps.push({ at: rest, why: t('Itu jumlah sisi yang lain. Kurangkan dari kelilingnya.', 'That is the sum of the other sides. Take it from the perimeter.'), hint: t('Sisi yang hilang = keliling − jumlah sisi yang lain.', 'Missing side = perimeter − the other sides.') },
            { at: total + rest, why: t('Kamu menjumlahkan kelilingnya juga. Sisi yang hilang lebih pendek daripada kelilingnya.', 'You added the perimeter too. The missing side is shorter than the perimeter.'), hint: t('Kurangkan, jangan jumlahkan.', 'Subtract, do not add.') });
          hint = t('Jumlahkan sisi yang diketahui, lalu kurangkan dari keliling.', 'Add the sides you know, then take that from the perimeter.');
          solution = [t('Sisi yang diketahui: $@s = @r$ cm', 'The known sides: $@s = @r$ cm', { s: sidesList(sides.filter(function (v, i) { return i !== gap; })), r: rest }),
            t('$@P - @r = @a$ cm', '$@P - @r = @a$ cm', { P: total, r: rest, a: answer })];
        } else {
          answer = total;
          labels = sides.map(cm);
          text = t('Berapa keliling @N ini?', 'What is the perimeter of this @N?', { N: name2 });
          sides.forEach(function (v) { if (total - v !== total) traps.push({ at: total - v, why: t('Ada satu sisi yang belum dijumlahkan.', 'One side has not been added.'), hint: t('Beri tanda setiap sisi yang sudah dijumlahkan.', 'Tick off each side as you add it.') }); });
          hint = t('Jumlahkan panjang @k sisinya.', 'Add up the lengths of its @k sides.', { k: n });
          solution = [t('$K = @s$', '$P = @s$', { s: sidesList(sides) }), t('Kelilingnya @P cm.', 'The perimeter is @P cm.', { P: total })];
        }
        describeIt = t('@N dengan sisi @l', 'A @N with the sides @l', { N: name2, l: function (l) { return labels.map(function (x) { return T(x, l); }).join(', '); } });
      }
      var seenAt = {};
      return {
        key: kind + ' ' + n + ' ' + JSON.stringify(labels.map(function (x) { return T(x, 'id'); })) + ' ' + answer,
        text: text,
        visual: function (box) { D.describe(shapeDrawing(box, pts, labels, { ticks: ticks, fill: '#e1bee7', stroke: '#6a1b9a', w: 400, h: 330, fs: 30, m: 70 }), describeIt); },
        input: { kind: 'number', answer: answer, unit: 'cm', decimal: answer % 1 !== 0, traps: traps.filter(function (x) { if (x.at === answer || seenAt[x.at]) return false; seenAt[x.at] = true; return true; }) },
        hint: hint, solution: solution,
        explain: t('Keliling adalah panjang tepi bangun: jumlah semua sisinya. Pada segi banyak beraturan semua sisi sama panjang, jadi keliling = banyak sisi × panjang sisi.',
          'The perimeter is the length of a shape\u2019s edge: the sum of all its sides. In a regular polygon all sides are equal, so perimeter = number of sides × side length.')
      };
    }
  });

  // Times of day in minutes after midnight, written as the language writes them (07.45, 07:45).
  function hm(m) {
    var h = Math.floor(m / 60) % 24, mm = m % 60, s = (h < 10 ? '0' : '') + h;
    return { id: s + '.' + (mm < 10 ? '0' : '') + mm, en: s + ':' + (mm < 10 ? '0' : '') + mm };
  }
  // A duration in hours and minutes ("2 jam 35 menit", "2 hours 35 minutes").
  function dur(m) {
    var h = Math.floor(m / 60), mm = m % 60;
    return function (l) {
      if (l === 'en') return [h ? N.count(h, '', 'hour')(l) : '', mm || !h ? N.count(mm, '', 'minute')(l) : ''].filter(Boolean).join(' ');
      return [h ? h + ' jam' : '', mm || !h ? mm + ' menit' : ''].filter(Boolean).join(' ');
    };
  }
  // The time read as a number of hundreds and ones (10.20 as 1020): subtracting those takes an hour for 100 minutes.
  function asHundreds(m) { return Math.floor(m / 60) * 100 + m % 60; }
  var TRIPS = [
    [t('Bus', 'A bus'), 'Bogor', 'Jakarta'], [t('Kereta api', 'A train'), 'Yogyakarta', 'Surabaya'], [t('Kapal feri', 'A ferry'), 'Merak', 'Bakauheni'],
    [t('Travel', 'A minibus'), 'Malang', 'Banyuwangi'], [t('Kereta api', 'A train'), 'Semarang', 'Cirebon'], [t('Bus', 'A bus'), 'Medan', 'Parapat']
  ];
  // Departure and arrival boards, as at a station.
  function boards(box, from, to, fromName, toName) {
    var s = D.box(box, 620, 170);
    D.describe(s, t('Papan waktu: berangkat dari @p pukul @a, tiba di @q pukul @b', 'Time boards: leaves @p at @a, arrives in @q at @b', { p: fromName, q: toName, a: hm(from), b: hm(to) }));
    [[20, t('Berangkat', 'Departs'), fromName, hm(from)], [360, t('Tiba', 'Arrives'), toName, hm(to)]].forEach(function (x) {
      D.text(s, x[0] + 120, 22, x[1], { 'font-size': 24, 'font-weight': 'bold' });
      D.svg('rect', { x: x[0], y: 44, width: 240, height: 86, rx: 14, fill: '#263238' }, s);
      D.text(s, x[0] + 120, 88, x[3], { 'font-size': 48, 'font-weight': 'bold', fill: '#a7f3d0', 'font-family': 'monospace' });
      D.text(s, x[0] + 120, 154, x[2], { 'font-size': 22 });
    });
    D.svg('path', { d: 'M272 88 H330 l-12 -10 M330 88 l-12 10', fill: 'none', stroke: '#e5533d', 'stroke-width': 5, 'stroke-linecap': 'round' }, s);
  }
  var STATIONS = ['Gambir', 'Cikampek', 'Cirebon', 'Purwokerto', 'Kutoarjo', 'Yogyakarta'];

  N.define('MC6111', {
    title: t('Berapa Lama Perjalanannya?', 'How Long Is the Journey?'),
    intro: t('Lama perjalanan = waktu tiba − waktu berangkat. Ingat: 1 jam = 60 menit.', 'Journey time = arrival time − departure time. Remember: 1 hour = 60 minutes.'),
    make: function (R) {
      // Easy: within two hours, in minutes; medium: across hours, also in hours and minutes and the arrival
      // time on a clock; hard: longer journeys, a timetable, and the departure from the arrival.
      var kind = R.pick(R.at(['minutes', 'minutes', 'clock'], ['minutes', 'hm', 'clock', 'table'], ['hm', 'table', 'back', 'minutes', 'hm']));
      var start = R.int(R.at(6, 5, 5), R.at(16, 17, 20)) * 60 + 5 * R.int(0, 11), len = 5 * R.int(R.at(3, 8, 14), R.at(24, 42, 66));
      if (R.level === 0 && kind === 'clock') { len = 30 * R.int(1, 5); start = start - start % 15; }
      if (kind === 'table') start = R.int(5, 10) * 60 + 5 * R.int(0, 11);
      while (start + len > 21 * 60) start -= 60;
      var trip = R.pick(TRIPS), end = start + len;
      var explain = t('Hitung dari waktu berangkat ke jam penuh berikutnya, lalu jam-jam penuh, lalu menit sesudahnya. 1 jam = 60 menit, bukan 100 menit.',
        'Count from the departure to the next full hour, then the full hours, then the minutes after. 1 hour = 60 minutes, not 100.');
      var toFull = 60 - start % 60, steps;
      // The worked count: to the next full hour, the whole hours, the minutes left.
      if (toFull === 60 || toFull >= len) steps = [t('Dari pukul @a sampai pukul @b: @d.', 'From @a to @b: @d.', { a: hm(start), b: hm(end), d: dur(len) })];
      else steps = [t('Pukul @a sampai pukul @b: @x menit.', '@a to @b: @x minutes.', { a: hm(start), b: hm(start + toFull), x: toFull }),
        t('Pukul @b sampai pukul @c: @y menit.', '@b to @c: @z.', { b: hm(start + toFull), c: hm(end), y: len - toFull, z: N.count(len - toFull, '', 'minute') }),
        len < 60 ? t('$@x + @y = @n$ menit.', '$@x + @y = @n$ minutes.', { x: toFull, y: len - toFull, n: len }) : t('$@x + @y = @n$ menit, yaitu @d.', '$@x + @y = @n$ minutes, that is @d.', { x: toFull, y: len - toFull, n: len, d: dur(len) })];
      var hundredWrong = asHundreds(end) - asHundreds(start);
      if (kind === 'minutes') {
        return {
          text: t('@v dari @p berangkat pukul @a dan tiba di @q pukul @b. Berapa menit lama perjalanannya?', '@v leaves @p at @a and arrives in @q at @b. How many minutes does the journey take?', { v: trip[0], p: trip[1], q: trip[2], a: hm(start), b: hm(end) }),
          visual: function (box) { boards(box, start, end, trip[1], trip[2]); },
          input: { kind: 'number', answer: len, unit: t('menit', 'minutes'), traps: hundredWrong !== len ? [{ at: hundredWrong, why: t('Kamu mengurangkan seperti bilangan biasa. 1 jam = 60 menit, bukan 100.', 'You subtracted as if they were ordinary numbers. 1 hour = 60 minutes, not 100.'), hint: t('Hitung dulu sampai jam penuh berikutnya, pukul @b.', 'First count up to the next full hour, @b.', { b: hm(start + toFull) }) }] : [] },
          hint: t('Hitung dari pukul @a sampai jam penuh berikutnya, lalu sampai pukul @b.', 'Count from @a to the next full hour, then on to @b.', { a: hm(start), b: hm(end) }),
          solution: steps.concat([t('Lama perjalanannya @n menit.', 'The journey takes @n minutes.', { n: len })]),
          explain: explain
        };
      }
      if (kind === 'hm') {
        var wrongs = [len + 60, len - 60, len + 10, len - 10, len + 5].filter(function (x) { return x > 0; });
        var o = R.options(len, wrongs);
        var hw = hundredWrong % 100 >= 60 ? hundredWrong : -1;
        var opts = o.options.map(function (x) { return { id: dur(x)('id'), en: dur(x)('en') }; });
        if (hw > 0) { var slot = (o.answer + 1 + R.int(0, 2)) % 4; opts[slot] = { id: Math.floor(hw / 100) + ' jam ' + hw % 100 + ' menit', en: N.count(Math.floor(hw / 100), '', 'hour')('en') + ' ' + (hw % 100) + ' minutes' }; }
        return {
          text: t('@v dari @p berangkat pukul @a dan tiba di @q pukul @b. Berapa lama perjalanannya?', '@v leaves @p at @a and arrives in @q at @b. How long does the journey take?', { v: trip[0], p: trip[1], q: trip[2], a: hm(start), b: hm(end) }),
          visual: function (box) { boards(box, start, end, trip[1], trip[2]); },
          input: { kind: 'choice', options: opts, answer: o.answer,
            mistake: function (i) {
              if (hw > 0 && i === slot) return mistake(t('Lebih dari 59 menit tidak mungkin: 1 jam = 60 menit, bukan 100.', 'More than 59 minutes cannot be: 1 hour = 60 minutes, not 100.'), t('Hitung dulu sampai jam penuh berikutnya, pukul @b.', 'First count up to the next full hour, @b.', { b: hm(start + toFull) }));
              var x = o.options[i];
              if (Math.abs(x - len) === 60) return mistake(t('Jamnya selisih satu.', 'The hours are one out.'), t('Hitung jam-jam penuh sekali lagi.', 'Count the full hours again.'));
              return mistake(t('Menitnya belum tepat.', 'The minutes are not right yet.'), t('Hitung menit sampai jam penuh, lalu menit sesudahnya.', 'Count the minutes to the full hour, then the minutes after it.'));
            } },
          hint: t('Hitung dari pukul @a sampai jam penuh berikutnya, lalu sampai pukul @b.', 'Count from @a to the next full hour, then on to @b.', { a: hm(start), b: hm(end) }),
          solution: steps.length > 1 ? steps : steps.concat([t('Lama perjalanannya @d.', 'The journey takes @d.', { d: dur(len) })]),
          explain: explain
        };
      }
      if (kind === 'clock' || kind === 'back') {
        var back = kind === 'back', at = back ? start : end;
        // The time as the day's clock writes it (13:05); the clock's dial reads it as 1:05.
        var answer = Math.floor(at / 60) + ':' + (at % 60 < 10 ? '0' : '') + at % 60;
        return {
          text: back ? t('@v tiba di @q pukul @b setelah perjalanan @d. Pukul berapa @w berangkat dari @p? Atur jamnya.', '@v arrives in @q at @b after a journey of @d. At what time did it leave @p? Set the clock.', { v: trip[0], w: T(trip[0], 'id').toLowerCase(), p: trip[1], q: trip[2], b: hm(end), d: dur(len) })
            : t('@v berangkat dari @p pukul @a. Perjalanannya @d. Pukul berapa @w tiba di @q? Atur jamnya.', '@v leaves @p at @a. The journey takes @d. At what time does it arrive in @q? Set the clock.', { v: trip[0], w: T(trip[0], 'id').toLowerCase(), p: trip[1], q: trip[2], a: hm(start), d: dur(len) }),
          input: { kind: 'clock', answer: answer, step: 5 },
          hint: back ? t('Mundur dari pukul @b: kurangi jamnya dulu, lalu menitnya.', 'Go back from @b: take off the hours first, then the minutes.', { b: hm(end) })
            : t('Maju dari pukul @a: tambah jamnya dulu, lalu menitnya.', 'Go on from @a: add the hours first, then the minutes.', { a: hm(start) }),
          solution: [back ? t('Pukul @b dikurangi @d.', '@b minus @d.', { b: hm(end), d: dur(len) }) : t('Pukul @a ditambah @d.', '@a plus @d.', { a: hm(start), d: dur(len) }),
            at >= 13 * 60 ? t('Pukul @x ditunjukkan jam seperti pukul @y.', 'On a clock face, @x looks like @y.', { x: hm(at), y: { id: (Math.floor(at / 60) - 12) + '.' + hm(at).id.slice(3), en: (Math.floor(at / 60) - 12) + ':' + hm(at).en.slice(3) } }) : null,
            back ? t('Berangkat pukul @a.', 'It left at @a.', { a: hm(start) }) : t('Tiba pukul @b.', 'It arrives at @b.', { b: hm(end) })].filter(Boolean),
          explain: explain
        };
      }
      // A timetable: the time between two of its stations.
      var times = [start], stops = R.int(4, 5);
      for (var k = 1; k < stops; k++) times.push(times[k - 1] + 5 * R.int(R.at(6, 8, 9), R.at(12, 20, 26)));
      var i0 = R.int(0, stops - 2), i1 = R.int(i0 + 1, stops - 1), d = times[i1] - times[i0], inMinutes = R.level === 1 || R.chance(0.5);
      var from = times[i0], full = 60 - from % 60;
      var tsteps = full === 60 || full >= d ? [t('Dari pukul @a sampai pukul @b: @d.', 'From @a to @b: @d.', { a: hm(from), b: hm(times[i1]), d: dur(d) })]
        : [t('Pukul @a sampai pukul @b: @x menit.', '@a to @b: @x minutes.', { a: hm(from), b: hm(from + full), x: full }),
          t('Pukul @b sampai pukul @c: @y menit.', '@b to @c: @z.', { b: hm(from + full), c: hm(times[i1]), y: d - full, z: N.count(d - full, '', 'minute') }),
          d < 60 ? t('$@x + @y = @n$ menit.', '$@x + @y = @n$ minutes.', { x: full, y: d - full, n: d }) : t('$@x + @y = @n$ menit, yaitu @e.', '$@x + @y = @n$ minutes, that is @e.', { x: full, y: d - full, n: d, e: dur(d) })];
      var hw2 = asHundreds(times[i1]) - asHundreds(from);
      var table = function (box) {
        var tb = D.el('table', 'data', box), tr1 = D.el('tr', '', tb), tr2 = D.el('tr', '', tb);
        D.el('th', '', tr1, N.T(t('Stasiun', 'Station')));
        D.el('th', '', tr2, N.T(t('Pukul', 'Time')));
        for (var j = 0; j < stops; j++) { D.el('td', '', tr1, STATIONS[j]); D.el('td', '', tr2, N.T(hm(times[j]))); }
      };
      var ask = { v: STATIONS[i0], w: STATIONS[i1] };
      if (inMinutes) {
        return {
          key: 'table ' + times.join() + ' ' + i0 + ' ' + i1 + ' m',
          text: t('Ini jadwal sebuah kereta api. Berapa menit perjalanan dari @v ke @w?', 'This is a train\u2019s timetable. How many minutes does it take from @v to @w?', ask),
          visual: table,
          input: { kind: 'number', answer: d, unit: t('menit', 'minutes'), traps: hw2 !== d ? [{ at: hw2, why: t('Kamu mengurangkan seperti bilangan biasa. 1 jam = 60 menit, bukan 100.', 'You subtracted as if they were ordinary numbers. 1 hour = 60 minutes, not 100.'), hint: t('Hitung dulu sampai jam penuh berikutnya.', 'First count up to the next full hour.') }] : [] },
          hint: t('Cari waktu berangkat di @v dan di @w pada jadwal, lalu hitung selisihnya.', 'Find the times at @v and @w in the timetable, then work out the time between them.', ask),
          solution: tsteps.concat([t('Perjalanannya @n menit.', 'It takes @n minutes.', { n: d })]),
          explain: explain
        };
      }
      var o2 = R.options(d, [d + 60, d - 60, d + 10, d - 10, d + 5].filter(function (x) { return x > 0; }));
      return {
        key: 'table ' + times.join() + ' ' + i0 + ' ' + i1 + ' hm',
        text: t('Ini jadwal sebuah kereta api. Berapa lama perjalanan dari @v ke @w?', 'This is a train\u2019s timetable. How long does it take from @v to @w?', ask),
        visual: table,
        input: { kind: 'choice', options: o2.options.map(function (x) { return { id: dur(x)('id'), en: dur(x)('en') }; }), answer: o2.answer,
          mistake: function (i) {
            if (Math.abs(o2.options[i] - d) === 60) return mistake(t('Jamnya selisih satu.', 'The hours are one out.'), t('Hitung jam-jam penuh sekali lagi.', 'Count the full hours again.'));
            return mistake(t('Menitnya belum tepat.', 'The minutes are not right yet.'), t('Hitung menit sampai jam penuh, lalu menit sesudahnya.', 'Count the minutes to the full hour, then the minutes after it.'));
          } },
        hint: t('Cari waktu berangkat di @v dan di @w pada jadwal, lalu hitung selisihnya.', 'Find the times at @v and @w in the timetable, then work out the time between them.', ask),
        solution: tsteps.length > 1 ? tsteps : tsteps.concat([t('Perjalanannya @e.', 'It takes @e.', { e: dur(d) })]),
        explain: explain
      };
    }
  });
})();
