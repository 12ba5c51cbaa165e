// Kelas 5 activities: operations with fractions, ratio, speed and flow rate, volume with unit cubes,
// cube nets, averages and chance.
(function () {
  'use strict';
  var N = Numbara, t = N.t, D = N.draw, mistake = N.mistake;

  function frac(a, b) { return '\\frac{' + a + '}{' + b + '}'; }
  // The TeX of a/b reduced, as a whole or mixed number when it is at least 1.
  function reduced(a, b) {
    var g = N.gcd(a, b), p = a / g, q = b / g;
    if (q === 1) return String(p);
    if (p > q) return Math.floor(p / q) + '\\frac{' + (p % q) + '}{' + q + '}';
    return frac(p, q);
  }
  var STRIP_COLOURS = { '#1e88e5': t('biru', 'blue'), '#42a5f5': t('biru', 'blue'), '#fb8c00': t('oranye', 'orange') };
  function strips(box, list) {
    var s = D.box(box, 920, list.length * 80 + 10);
    D.describe(s, function (l) {
      return list.map(function (row, r) {
        var coloured = row.fill.map(function (f) { return N.T(N.count(f[1] - f[0], 'bagian', 'part'), l) + ' ' + N.T(STRIP_COLOURS[f[2]] || t('berwarna', 'coloured'), l); });
        return N.T(t('Pita @r dibagi @n bagian sama besar: @c', 'Strip @r cut into @n equal parts: @c', { r: r + 1, n: row.parts, c: coloured.join(', ') }), l);
      }).join('; ');
    });
    list.forEach(function (row, r) {
      var w = 900 / row.parts;
      for (var i = 0; i < row.parts; i++) {
        var col = '#fff';
        row.fill.forEach(function (f) { if (i >= f[0] && i < f[1]) col = f[2]; });
        D.svg('rect', { x: 10 + i * w, y: 10 + r * 80, width: w, height: 64, fill: col, stroke: '#334', 'stroke-width': 3 }, s);
      }
    });
  }
  var FRACTION_EXPLAIN = t('Hasil boleh ditulis dalam bentuk apa saja yang senilai, tetapi biasakan menyederhanakannya.',
    'Any equivalent form of the answer is accepted, but get used to simplifying it.');

  N.define('MC5011', {
    title: t('Menjumlahkan Pecahan (Level 1)', 'Adding Fractions, Same Denominator'),
    intro: t('Jika penyebutnya sama, jumlahkan pembilangnya saja.', 'When the denominators are the same, add only the numerators.'),
    make: function (R) {
      // Easy: sums below one whole; hard: larger denominators, sums past one whole.
      var n = R.int(R.at(3, 3, 8), R.at(10, 12, 20)), a = R.int(1, n - 1), b = R.int(1, n - 1);
      if (R.level === 0 && a + b >= n) { a = R.int(1, n - 2); b = R.int(1, n - 1 - a); }
      if (R.level === 2 && a + b <= n) { a = R.int(Math.ceil(n / 2), n - 1); b = R.int(n - a + 1, n - 1); }
      return {
        text: t('$' + frac('@a', '@n') + ' + ' + frac('@b', '@n') + ' = ?$', '$' + frac('@a', '@n') + ' + ' + frac('@b', '@n') + ' = ?$', { a: a, b: b, n: n }),
        visual: function (box) { strips(box, [{ parts: n, fill: [[0, a, '#1e88e5'], [a, Math.min(n, a + b), '#fb8c00']] }].concat(a + b > n ? [{ parts: n, fill: [[0, a + b - n, '#fb8c00']] }] : [])); },
        input: { kind: 'fraction', answer: [a + b, n], op: { op: '+', a: [a, n], b: [b, n] } },
        hint: t('Penyebutnya tetap @n. Berapa $@a + @b$?', 'The denominator stays @n. What is $@a + @b$?', { n: n, a: a, b: b }),
        solution: [t('$' + frac('@a', '@n') + ' + ' + frac('@b', '@n') + ' = ' + frac('@a + @b', '@n') + ' = ' + frac('@s', '@n') + '$', '$' + frac('@a', '@n') + ' + ' + frac('@b', '@n') + ' = ' + frac('@a + @b', '@n') + ' = ' + frac('@s', '@n') + '$', { a: a, b: b, n: n, s: a + b }),
          t('Bentuk sederhananya $' + reduced(a + b, n) + '$.', 'In simplest form: $' + reduced(a + b, n) + '$.')],
        explain: [t('Pecahan berpenyebut sama menghitung bagian yang sama besarnya, jadi kita cukup menjumlahkan banyak bagiannya.', 'Fractions with the same denominator count parts of the same size, so we simply add the numbers of parts.'), FRACTION_EXPLAIN]
      };
    }
  });

  N.define('MC5012', {
    title: t('Menjumlahkan Pecahan (Level 2)', 'Adding Fractions, Different Denominators'),
    intro: t('Samakan dulu penyebutnya dengan KPK.', 'First make the denominators the same, using the lowest common multiple.'),
    make: function (R) {
      var b, d;
      // Easy: one denominator a multiple of the other; hard: common multiples up to 60.
      do { b = R.pick([2, 3, 4, 5, 6, 8, 10]); d = R.pick([2, 3, 4, 5, 6, 8, 10, 12]); }
      while (b === d || N.lcm(b, d) > R.at(12, 24, 60) || R.level === 0 && N.lcm(b, d) !== Math.max(b, d) || R.level === 2 && N.lcm(b, d) === Math.max(b, d));
      var a = R.int(1, b - 1), c = R.int(1, d - 1), L = N.lcm(b, d), A = a * L / b, C = c * L / d;
      return {
        text: t('$' + frac('@a', '@b') + ' + ' + frac('@c', '@d') + ' = ?$', '$' + frac('@a', '@b') + ' + ' + frac('@c', '@d') + ' = ?$', { a: a, b: b, c: c, d: d }),
        input: { kind: 'fraction', answer: [A + C, L], op: { op: '+', a: [a, b], b: [c, d] } },
        hint: t('KPK dari @b dan @d adalah @L. Ubah kedua pecahan menjadi berpenyebut @L.', 'The lowest common multiple of @b and @d is @L. Change both fractions to have denominator @L.', { b: b, d: d, L: L }),
        solution: [t('KPK dari @b dan @d adalah @L.', 'The lowest common multiple of @b and @d is @L.', { b: b, d: d, L: L }),
          t('$' + frac('@a', '@b') + ' = ' + frac('@A', '@L') + ',\\quad ' + frac('@c', '@d') + ' = ' + frac('@C', '@L') + '$', '$' + frac('@a', '@b') + ' = ' + frac('@A', '@L') + ',\\quad ' + frac('@c', '@d') + ' = ' + frac('@C', '@L') + '$', { a: a, b: b, c: c, d: d, A: A, C: C, L: L }),
          t('$' + frac('@A', '@L') + ' + ' + frac('@C', '@L') + ' = ' + frac('@S', '@L') + ' = ' + reduced(A + C, L) + '$', '$' + frac('@A', '@L') + ' + ' + frac('@C', '@L') + ' = ' + frac('@S', '@L') + ' = ' + reduced(A + C, L) + '$', { A: A, C: C, L: L, S: A + C })],
        explain: [t('Pecahan hanya dapat dijumlahkan jika bagiannya sama besar, yaitu jika penyebutnya sama.', 'Fractions can only be added when their parts are the same size, that is, when their denominators are equal.'), FRACTION_EXPLAIN]
      };
    }
  });

  N.define('MC5013', {
    title: t('Mengalikan Pecahan dengan Bilangan Asli', 'Multiplying a Fraction by a Whole Number'),
    intro: t('Kalikan pembilangnya dengan bilangan asli; penyebutnya tetap.', 'Multiply the numerator by the whole number; the denominator stays the same.'),
    make: function (R) {
      var b = R.int(2, R.at(5, 9, 12)), a = R.int(1, b - 1), k = R.int(2, R.at(4, 6, 12));
      return {
        text: t('Setiap anak minum $' + frac('@a', '@b') + '$ liter susu. Berapa liter untuk @k anak? $@k \\times ' + frac('@a', '@b') + ' = ?$', 'Each child drinks $' + frac('@a', '@b') + '$ litre of milk. How many litres do @k children drink? $@k \\times ' + frac('@a', '@b') + ' = ?$', { a: a, b: b, k: k }),
        visual: function (box) { var rows = []; for (var i = 0; i < k; i++) rows.push({ parts: b, fill: [[0, a, '#42a5f5']] }); strips(box, rows.slice(0, 6)); },
        input: { kind: 'fraction', answer: [k * a, b], unit: t('liter', 'litres'), op: { op: 'x', a: k, b: [a, b] } },
        hint: t('Jumlahkan $' + frac('@a', '@b') + '$ sebanyak @k kali.', 'Add $' + frac('@a', '@b') + '$ @k times.', { a: a, b: b, k: k }),
        solution: [t('$@k \\times ' + frac('@a', '@b') + ' = ' + frac('@k \\times @a', '@b') + ' = ' + frac('@p', '@b') + '$', '$@k \\times ' + frac('@a', '@b') + ' = ' + frac('@k \\times @a', '@b') + ' = ' + frac('@p', '@b') + '$', { a: a, b: b, k: k, p: k * a }),
          t('Bentuk sederhananya $' + reduced(k * a, b) + '$ liter.', 'In simplest form: $' + reduced(k * a, b) + '$ ' + (k * a === b ? 'litre' : 'litres') + '.')],
        explain: [t('Mengalikan pecahan dengan bilangan asli sama dengan penjumlahan berulang pecahan itu.', 'Multiplying a fraction by a whole number is repeated addition of that fraction.'), FRACTION_EXPLAIN]
      };
    }
  });

  var RECIPES = [[t('sendok sirup', 'spoons of syrup'), 2, 3, 'spoon of syrup'], [t('potong semangka', 'slices of watermelon'), 3, 2, 'slice of watermelon'],
    [t('gelas susu kental', 'cups of condensed milk'), 1, 2, 'cup of condensed milk'], [t('buah kelapa muda', 'young coconuts'), 1, 3, 'young coconut'],
    [t('buah jeruk', 'oranges'), 2, 2, 'orange'], [t('sendok gula', 'spoons of sugar'), 1, 2, 'spoon of sugar']];
  N.define('MC5021', {
    title: t('Resep Es Buah untuk Satu Kelas', 'Fruit Ice for the Whole Class'),
    intro: t('Perbandingan bahan harus tetap sama walaupun resepnya diperbesar.', 'The ratio of the ingredients stays the same when the recipe is made bigger.'),
    make: function (R) {
      var rec = R.pick(RECIPES), glasses = R.pick(R.at([2, 4, 5], [4, 5, 6], [3, 4, 6, 8])), amount = rec[1] * R.int(1, 3);
      var factor = R.int(2, R.at(5, 8, 12)), target = glasses * factor, answer = amount * factor;
      // The table's middle column must not be the asked number of glasses, or it would show the answer.
      var middle = factor === 2 ? 3 : 2;
      var amountText = N.count(amount, rec[0], rec[3], N.T(rec[0], 'en'));
      return {
        text: t('Untuk @g gelas es buah diperlukan @a. Berapa @r untuk @n gelas?', 'For @g glasses of fruit ice you need @a. How many @r are needed for @n glasses?', { g: glasses, a: amountText, r: rec[0], n: target }),
        visual: function (box) {
          var tb = D.el('table', 'data', box), tr1 = D.el('tr', '', tb), tr2 = D.el('tr', '', tb);
          D.el('th', '', tr1, N.T(t('Gelas', 'Glasses')));
          D.el('th', '', tr2, N.T(rec[0]));
          [glasses, glasses * middle, target].forEach(function (g, i) {
            D.el('td', '', tr1, String(g));
            D.el('td', '', tr2, i === 2 ? '?' : String(amount * g / glasses));
          });
        },
        input: { kind: 'number', answer: answer, op: { op: 'x', a: amount, b: factor }, traps: [{ at: amount + target - glasses,
          why: t('Kamu menambahkan. Dalam perbandingan, kedua bilangan dikalikan dengan bilangan yang sama.', 'You added. In a ratio, both numbers are multiplied by the same number.'),
          hint: t('@n gelas adalah @f kali @g gelas, jadi bahannya juga dikali @f.', '@n glasses is @f times @g glasses, so the ingredient is multiplied by @f too.', { n: target, f: factor, g: glasses }) }] },
        hint: t('@n gelas adalah @f kali @g gelas.', '@n glasses is @f times @g glasses.', { n: target, f: factor, g: glasses }),
        solution: [t('$@n : @g = @f$, jadi resep dikali @f.', '$@n \\div @g = @f$, so the recipe is multiplied by @f.', { n: target, g: glasses, f: factor }),
          t('$@a \\times @f = @x$ @r', '$@a \\times @f = @x$ @r', { a: amount, f: factor, x: answer, r: rec[0] })],
        key: [rec[3], glasses, amount, factor].join(),
        explain: t('Perbandingan $@g : @a$ sama dengan $@n : @x$. Kedua bilangan dikali dengan bilangan yang sama sehingga rasanya tetap.',
          'The ratio $@g : @a$ is the same as $@n : @x$. Both numbers are multiplied by the same number, so the taste stays the same.', { g: glasses, a: amount, n: target, x: answer })
      };
    }
  });

  N.define('MC5031', {
    title: t('Jarak, Waktu, dan Kecepatan', 'Speed'),
    intro: t('Kecepatan = jarak : waktu.', 'Speed = distance ÷ time.'),
    make: function (R) {
      var v = R.pick(R.at([40, 50, 60, 80], [40, 45, 50, 60, 70, 80, 90], [35, 45, 55, 65, 75, 85, 95])), tt = R.int(2, R.at(4, 5, 8)), s = v * tt, kind = R.at(0, R.int(0, 2), R.int(1, 2));
      var vehicle = R.pick([t('Bus', 'A bus'), t('Mobil Pak Budi', 'Mr Budi\u2019s car'), t('Kereta', 'A train'), t('Sepeda motor', 'A motorbike')]);
      var texts = [
        t('@k melaju dengan kecepatan @v km/jam selama @t jam. Berapa km jarak yang ditempuh?', '@k travels at @v km/h for @t hours. How many km does it travel?'),
        t('@k menempuh jarak @s km dalam @t jam. Berapa km/jam kecepatannya?', '@k travels @s km in @t hours. What is its speed in km/h?'),
        t('@k menempuh jarak @s km dengan kecepatan @v km/jam. Berapa jam waktunya?', '@k travels @s km at @v km/h. How many hours does it take?')];
      var f = [t('$s = v \\times t = @v \\times @t = @s$ km', '$d = s \\times t = @v \\times @t = @s$ km'),
        t('$v = s : t = @s : @t = @v$ km/jam', '$s = d \\div t = @s \\div @t = @v$ km/h'),
        t('$t = s : v = @s : @v = @t$ jam', '$t = d \\div s = @s \\div @v = @t$ hours')][kind];
      var vars = { k: vehicle, v: v, t: tt, s: s };
      [texts[kind], f].forEach(function (x) { x.v = vars; });
      return {
        text: texts[kind],
        input: { kind: 'number', answer: [s, v, tt][kind], op: [{ op: 'x', a: v, b: tt }, { op: ':', a: s, b: tt }, { op: ':', a: s, b: v }][kind], unit: [t('km', 'km'), t('km/jam', 'km/h'), t('jam', 'hours')][kind] },
        hint: [t('Jarak = kecepatan × waktu.', 'Distance = speed × time.'), t('Kecepatan = jarak : waktu.', 'Speed = distance ÷ time.'), t('Waktu = jarak : kecepatan.', 'Time = distance ÷ speed.')][kind],
        solution: [t('Diketahui dua dari tiga besaran: jarak, waktu, kecepatan.', 'Two of the three quantities are known: distance, time, speed.'), f],
        explain: t('Kecepatan @v km/jam berarti dalam 1 jam ditempuh @v km. Dalam @t jam ditempuh @t kali lebih jauh.', 'A speed of @v km/h means @v km are covered in 1 hour. In @t hours, @t times as far.', vars)
      };
    }
  });

  N.define('MC5032', {
    title: t('Mengisi Bak Mandi', 'Filling the Bath Tub'),
    intro: t('Debit adalah banyak air yang mengalir setiap satuan waktu.', 'Flow rate is the amount of water that flows in each unit of time.'),
    make: function (R) {
      var q = R.pick(R.at([5, 10, 20, 25], [5, 8, 10, 12, 15, 20, 25], [6, 8, 12, 15, 18, 24, 25, 30])), tt = R.int(3, R.at(10, 12, 20)), V = q * tt, kind = R.at(0, R.int(0, 2), R.int(1, 2));
      var vars = { q: q, t: tt, v: V };
      var texts = [t('Keran mengalirkan air @q liter/menit. Bak mandi penuh setelah @t menit. Berapa liter isi bak mandi?', 'A tap runs at @q litres per minute. The tub is full after @t minutes. How many litres does the tub hold?', vars),
        t('Bak mandi berisi @v liter terisi penuh dalam @t menit. Berapa liter/menit debit keran?', 'A @v-litre tub fills in @t minutes. What is the flow rate of the tap in litres per minute?', vars),
        t('Bak mandi berisi @v liter diisi dengan debit @q liter/menit. Berapa menit sampai penuh?', 'A @v-litre tub is filled at @q litres per minute. How many minutes until it is full?', vars)];
      var f = [t('$V = Q \\times t = @q \\times @t = @v$ liter', '$V = Q \\times t = @q \\times @t = @v$ litres', vars),
        t('$Q = V : t = @v : @t = @q$ liter/menit', '$Q = V \\div t = @v \\div @t = @q$ litres/minute', vars),
        t('$t = V : Q = @v : @q = @t$ menit', '$t = V \\div Q = @v \\div @q = @t$ minutes', vars)][kind];
      return {
        text: texts[kind],
        visual: function (box) {
          var s = D.box(box, 420, 260);
          D.describe(s, t('Keran mengisi bak mandi dengan air', 'A tap filling a bath tub with water'));
          D.svg('path', { d: 'M60 40 H110 V70 H100 V55 H60Z', fill: '#90a4ae', stroke: '#455a64', 'stroke-width': 3 }, s);
          D.svg('rect', { x: 102, y: 72, width: 6, height: 100, fill: '#64b5f6' }, s);
          D.svg('rect', { x: 60, y: 140, width: 300, height: 100, rx: 12, fill: '#fff', stroke: '#455a64', 'stroke-width': 5 }, s);
          D.svg('rect', { x: 64, y: 180, width: 292, height: 56, rx: 8, fill: '#64b5f6' }, s);
        },
        input: { kind: 'number', answer: [V, q, tt][kind], op: [{ op: 'x', a: q, b: tt }, { op: ':', a: V, b: tt }, { op: ':', a: V, b: q }][kind], unit: [t('liter', 'litres'), t('liter/menit', 'litres/minute'), t('menit', 'minutes')][kind] },
        hint: [t('Volume = debit × waktu.', 'Volume = flow rate × time.'), t('Debit = volume : waktu.', 'Flow rate = volume ÷ time.'), t('Waktu = volume : debit.', 'Time = volume ÷ flow rate.')][kind],
        solution: [t('Debit $Q$, volume $V$, waktu $t$.', 'Flow rate $Q$, volume $V$, time $t$.'), f],
        explain: t('Debit @q liter/menit berarti setiap menit mengalir @q liter air.', 'A flow rate of @q litres per minute means @q litres of water flow every minute.', vars)
      };
    }
  });

  function isoCubes(box, p, l, h) {
    var U = Math.min(48, 300 / (p + l * 0.6 + h)), dx = U * 0.6, dy = U * 0.4;
    var W = p * U + l * dx + 40, H = h * U + l * dy + 40;
    var s = D.box(box, W, H);
    D.describe(s, t('Balok tersusun dari kubus satuan: panjang @p kubus, lebar @l kubus, tinggi @h kubus', 'A cuboid built from unit cubes: @p cubes long, @l cubes wide and @h cubes high', { p: p, l: l, h: h }));
    function cube(x, y, z) {
      var ox = 20 + x * U + z * dx, oy = H - 20 - y * U - z * dy;
      D.svg('path', { d: 'M' + ox + ' ' + oy + ' h' + U + ' v' + -U + ' h' + -U + 'Z', fill: '#ffb74d', stroke: '#6d4c41', 'stroke-width': 1.5 }, s);
      D.svg('path', { d: 'M' + ox + ' ' + (oy - U) + ' l' + dx + ' ' + -dy + ' h' + U + ' l' + -dx + ' ' + dy + 'Z', fill: '#ffe0b2', stroke: '#6d4c41', 'stroke-width': 1.5 }, s);
      D.svg('path', { d: 'M' + (ox + U) + ' ' + oy + ' l' + dx + ' ' + -dy + ' v' + -U + ' l' + -dx + ' ' + dy + 'Z', fill: '#fb8c00', stroke: '#6d4c41', 'stroke-width': 1.5 }, s);
    }
    for (var z = l - 1; z >= 0; z--) for (var y = 0; y < h; y++) for (var x = 0; x < p; x++) cube(x, y, z);
  }
  N.define('MC5041', {
    title: t('Menyusun Kubus Satuan', 'Building with Unit Cubes'),
    intro: t('Volume balok = banyak kubus satuan yang menyusunnya.', 'The volume of a cuboid = the number of unit cubes it is built from.'),
    make: function (R) {
      var p = R.int(2, R.at(6, 5, 6)), l = R.int(2, R.at(4, 4, 5)), h = R.int(R.at(2, 2, 3), R.at(3, 4, 5)), V = p * l * h;
      return {
        text: t('Balok ini panjangnya @p, lebarnya @l, dan tingginya @h kubus. Berapa kubus satuan penyusunnya?', 'This cuboid is @p cubes long, @l cubes wide and @h cubes high. How many unit cubes is it made of?', { p: p, l: l, h: h }),
        visual: function (box) { isoCubes(box, p, l, h); },
        input: { kind: 'number', answer: V, unit: t('kubus satuan', 'unit cubes'), traps: l > 1 ? [{ at: p * h,
          why: t('Kamu hanya menghitung kubus yang terlihat di depan.', 'You counted only the cubes you can see at the front.'),
          hint: t('Kubus di belakang juga ikut dihitung: ada @l lapis ke belakang.', 'The cubes behind count too: there are @l rows going back.', { l: l }) }, { at: p + l + h,
          why: t('Kamu menjumlahkan panjang, lebar, dan tinggi. Volume didapat dengan mengalikannya.', 'You added the length, width and height. The volume comes from multiplying them.'),
          hint: t('Satu lapisan: $@p \\times @l$; lalu kalikan dengan tinggi.', 'One layer: $@p \\times @l$; then multiply by the height.', { p: p, l: l }) }] : [] },
        hint: t('Hitung kubus pada satu lapisan ($@p \\times @l$), lalu kalikan dengan banyak lapisan.', 'Count the cubes in one layer ($@p \\times @l$), then multiply by the number of layers.', { p: p, l: l }),
        solution: [t('Satu lapisan: $@p \\times @l = @a$ kubus.', 'One layer: $@p \\times @l = @a$ cubes.', { p: p, l: l, a: p * l }),
          t('@h lapisan: $@a \\times @h = @v$ kubus satuan.', '@h layers: $@a \\times @h = @v$ unit cubes.', { a: p * l, h: h, v: V })],
        explain: t('$V = p \\times l \\times t$. Kubus yang tersembunyi di belakang juga ikut dihitung.', '$V = l \\times w \\times h$. The cubes hidden at the back count too.')
      };
    }
  });

  // Nets on a grid of squares, as [row, column] cells.
  function netValid(R) {
    var k = R.int(0, 2);
    if (k === 0) { var a = R.int(0, 3), b = R.int(0, 3); return [[0, a], [1, 0], [1, 1], [1, 2], [1, 3], [2, b]]; }
    if (k === 1) return [[0, 0], [0, 1], [1, 1], [1, 2], [2, 2], [2, 3]];
    return [[0, 0], [0, 1], [0, 2], [1, 2], [1, 3], [1, 4]];
  }
  function netInvalid(R) {
    var k = R.int(0, 3);
    if (k === 0) return [[0, 0], [0, 1], [0, 2], [1, 0], [1, 1], [1, 2]];
    if (k === 1) { var a = R.int(0, 4); return [[0, 0], [0, 1], [0, 2], [0, 3], [0, 4], [1, a]]; }
    if (k === 2) { var b = R.int(0, 2); return [[0, b], [0, b + 1], [1, 0], [1, 1], [1, 2], [1, 3]]; }
    return [[0, 0], [0, 1], [1, 0], [1, 1], [1, 2], [1, 3]];
  }
  // A net row by row from the top, each row by the columns its squares stand in.
  function netWords(cells) {
    return function (l) {
      var rows = [];
      cells.forEach(function (c) { (rows[c[0]] = rows[c[0]] || []).push(c[1] + 1); });
      return rows.map(function (cols, r) {
        return N.T(t('baris @r: kolom @c', 'row @r: column @c', { r: r + 1, c: cols.sort(function (a, b) { return a - b; }).join(', ') }), l);
      }).filter(Boolean).join('; ');
    };
  }
  function drawNet(s, cells) {
    var U = 44, cols = 0, rows = 0;
    cells.forEach(function (c) { rows = Math.max(rows, c[0] + 1); cols = Math.max(cols, c[1] + 1); });
    var x0 = (240 - cols * U) / 2, y0 = (150 - rows * U) / 2;
    cells.forEach(function (c) { D.svg('rect', { x: x0 + c[1] * U, y: y0 + c[0] * U, width: U, height: U, fill: '#c5e1a5', stroke: '#33691e', 'stroke-width': 3 }, s); });
  }
  N.define('MC5051', {
    title: t('Jaring-Jaring Mana yang Membentuk Kubus?', 'Which Net Folds into a Cube?'),
    intro: t('Jaring-jaring kubus terdiri atas 6 persegi yang dapat dilipat tanpa tumpang tindih.', 'A cube net is made of 6 squares that fold up without overlapping.'),
    make: function (R) {
      // Easy: two nets to choose from; medium: three; hard: four.
      var good = netValid(R), bads = [], count = R.at(2, 3, 4);
      for (var tries = 0; bads.length < count - 1 && tries < 40; tries++) {
        var bad = netInvalid(R);
        if (bads.every(function (b) { return JSON.stringify(b) !== JSON.stringify(bad); })) bads.push(bad);
      }
      var o = R.options(good, bads, count);
      var letters = ['A', 'B', 'C', 'D'];
      return {
        key: JSON.stringify(o.options),
        text: t('Jaring-jaring mana yang dapat dilipat menjadi kubus?', 'Which net can be folded into a cube?'),
        input: { kind: 'choice', answer: o.answer, options: o.options.map(function (cells, i) { return { w: 240, h: 150, draw: function (s) { drawNet(s, cells); }, label: letters[i],
          alt: t('Jaring-jaring @x dari 6 persegi; @w', 'Net @x of 6 squares; @w', { x: letters[i], w: netWords(cells) }) }; }) },
        hint: t('Bayangkan satu persegi sebagai alas, lalu lipat sisi-sisi lainnya ke atas. Tidak boleh ada dua persegi yang menutup sisi yang sama.', 'Imagine one square as the bottom and fold the others up. No two squares may cover the same face.'),
        solution: [t('Jaring-jaring dengan 5 persegi sejajar, atau dengan blok 2 × 2, atau dua persegi pada sisi yang sama dari baris empat, pasti tumpang tindih.', 'Nets with 5 squares in a row, with a 2 × 2 block, or with two squares on the same side of a row of four always overlap.'),
          t('Jaring-jaring @x dapat dilipat: setiap persegi menutup sisi kubus yang berbeda. Jawabannya @x.', 'Net @x folds up: every square covers a different face of the cube. The answer is @x.', { x: letters[o.answer] })],
        explain: t('Kubus mempunyai 11 jaring-jaring yang berbeda. Setiap jaring-jaring terdiri atas 6 persegi.', 'A cube has 11 different nets. Every net is made of 6 squares.')
      };
    }
  });

  var NAMES = ['Ani', 'Budi', 'Citra', 'Dewi', 'Eko', 'Fajar', 'Gita'];
  N.define('MC5061', {
    title: t('Rata-Rata Nilai Ulangan', 'Mean Median Mode'),
    intro: t('Rata-rata, median, dan modus meringkas sekumpulan data.', 'The mean, median and mode summarise a set of data.'),
    make: function (R) {
      var kind = R.pick(R.at([0, 2], [0, 0, 1, 2], [0, 1, 1, 2])), n = kind === 1 ? R.pick(R.at([3, 5], [5, 7], [7, 9])) : R.int(R.at(3, 4, 6), R.at(4, 6, 8)), vals = [];
      for (var i = 0; i < n; i++) vals.push(5 * R.int(12, 20));
      if (kind === 0) { var sum = vals.reduce(function (a, b) { return a + b; }, 0), r = sum % n; if (r) vals[0] += n - r; if (vals[0] > 100) vals[0] -= n; }
      if (kind === 2) {
        var others = R.shuffle([60, 65, 70, 75, 80, 85, 90, 95, 100].filter(function (v) { return v !== vals[0]; }));
        vals = R.shuffle([vals[0], vals[0], vals[0]].concat(others.slice(0, Math.max(0, n - 3))));
      }
      var total = vals.reduce(function (a, b) { return a + b; }, 0), sorted = vals.slice().sort(function (a, b) { return a - b; });
      var counts = {};
      vals.forEach(function (v) { counts[v] = (counts[v] || 0) + 1; });
      var mode = +Object.keys(counts).sort(function (a, b) { return counts[b] - counts[a]; })[0];
      var answer = [total / n, sorted[(n - 1) / 2], mode][kind];
      var names = NAMES.slice(0, n);
      return {
        text: [t('Berapa rata-rata nilai ulangan mereka?', 'What is the mean of their test scores?'), t('Berapa median (nilai tengah) nilai ulangan mereka?', 'What is the median (middle value) of their test scores?'),
          t('Berapa modus (nilai yang paling sering muncul)?', 'What is the mode (the most frequent score)?')][kind],
        visual: function (box) {
          var tb = D.el('table', 'data', box), tr1 = D.el('tr', '', tb), tr2 = D.el('tr', '', tb);
          D.el('th', '', tr1, N.T(t('Nama', 'Name')));
          D.el('th', '', tr2, N.T(t('Nilai', 'Score')));
          names.forEach(function (nm, i) { D.el('td', '', tr1, nm); D.el('td', '', tr2, String(vals[i])); });
        },
        input: { kind: 'number', answer: answer },
        hint: [t('Jumlahkan semua nilai, lalu bagi dengan banyak siswa (@n).', 'Add up all the scores, then divide by the number of pupils (@n).', { n: n }),
          t('Urutkan nilai dari kecil ke besar, lalu ambil yang di tengah.', 'Put the scores in order from smallest to biggest, then take the middle one.'),
          t('Cari nilai yang muncul paling banyak.', 'Find the score that appears most often.')][kind],
        solution: [[t('Jumlah: $' + vals.join(' + ') + ' = @s$', 'Total: $' + vals.join(' + ') + ' = @s$', { s: total }), t('Rata-rata: $@s : @n = @m$', 'Mean: $@s \\div @n = @m$', { s: total, n: n, m: answer })],
          [t('Urutan: @l', 'In order: @l', { l: sorted.join(', ') }), t('Nilai ke-@k dari @n adalah @m.', 'Value number @k of @n is @m.', { k: (n + 1) / 2, n: n, m: answer })],
          [t('Nilai @m muncul @c kali, lebih sering daripada nilai lain.', 'The score @m appears @c times, more often than any other.', { m: mode, c: counts[mode] }),
            t('Jadi modusnya @m.', 'So the mode is @m.', { m: mode })]][kind],
        explain: t('Rata-rata = jumlah data : banyak data. Median = nilai tengah data yang sudah diurutkan. Modus = data yang paling sering muncul.',
          'Mean = total ÷ number of values. Median = the middle value of the sorted data. Mode = the value that appears most often.')
      };
    }
  });

  var MARBLE = [['#e53935', t('merah', 'red')], ['#1e88e5', t('biru', 'blue')], ['#43a047', t('hijau', 'green')], ['#fdd835', t('kuning', 'yellow')]];
  var CHANCE = [t('Pasti', 'Certain'), t('Mungkin', 'Possible'), t('Mustahil', 'Impossible')];
  N.define('MC5071', {
    title: t('Menebak Warna Kelereng', 'Guessing the Marble\u2019s Colour'),
    intro: t('Ambil kelereng dari kantong tanpa melihat. Tekan tombol untuk mencoba.', 'Take a marble from the bag without looking. Press the button to try it.'),
    make: function (R) {
      var colors = R.shuffle(MARBLE), inBag = R.int(1, 3), counts = colors.map(function (c, i) { return i < inBag ? R.int(1, 5) : 0; });
      var kind = R.pick(R.at([0, 2], [0, 1, 2], [1, 1, 2])), ask;
      if (kind === 0) { inBag = 1; counts = colors.map(function (c, i) { return i === 0 ? R.int(3, 8) : 0; }); ask = 0; }
      else if (kind === 1) { if (inBag === 1) { inBag = 2; counts[1] = R.int(1, 5); } ask = R.int(0, inBag - 1); }
      else ask = R.int(inBag, 3);
      var bag = [];
      counts.forEach(function (c, i) { for (var k = 0; k < c; k++) bag.push(i); });
      bag = R.shuffle(bag);
      var draws = [];
      return {
        text: t('Jika satu kelereng diambil tanpa melihat, terambilnya kelereng @c adalah …', 'If one marble is taken without looking, getting a @c marble is …', { c: colors[ask][1] }),
        visual: function (box) {
          var wrap = D.el('div', 'experiment', box);
          var s = D.box(wrap, 480, 280, 'bag');
          D.describe(s, t('Kantong berisi @l', 'A bag holding @l', { l: function (l) {
            return counts.map(function (c, i) {
              if (!c) return null;
              var colour = N.T(colors[i][1], l);
              return l === 'en' ? c + ' ' + colour + (c === 1 ? ' marble' : ' marbles') : c + ' kelereng ' + colour;
            }).filter(Boolean).join(l === 'en' ? ' and ' : ' dan ');
          } }));
          D.svg('path', { d: 'M70 50 Q20 270 240 270 Q460 270 410 50 Z', fill: '#d7ccc8', stroke: '#6d4c41', 'stroke-width': 5 }, s);
          D.svg('path', { d: 'M70 50 Q240 20 410 50', fill: 'none', stroke: '#6d4c41', 'stroke-width': 8 }, s);
          bag.forEach(function (c, i) { D.icon(s, colors[c][0], 130 + (i % 5) * 55, 225 - Math.floor(i / 5) * 55, 24); });
          var btn = D.el('button', '', wrap, N.T(t('Ambil satu kelereng', 'Take a marble')));
          btn.type = 'button';
          var outS = D.box(wrap, 640, 70);
          function show() {
            outS.innerHTML = '';
            D.describe(outS, draws.length ? t('Kelereng yang sudah diambil: @l', 'Marbles taken so far: @l', { l: function (l) {
              return draws.map(function (c) { return N.T(colors[c][1], l); }).join(', ');
            } }) : t('Belum ada kelereng yang diambil', 'No marble taken yet'));
            draws.forEach(function (c, i) { D.icon(outS, colors[c][0], 30 + i * 50, 35, 20); });
          }
          show();
          btn.addEventListener('click', function () {
            draws.push(bag[Math.floor(Math.random() * bag.length)]);
            if (draws.length > 12) draws.shift();
            show();
          });
        },
        key: JSON.stringify([counts, ask, kind]),
        input: { kind: 'choice', options: CHANCE, answer: kind,
          mistake: function (i) {
            if (i === 0) return mistake(t('Pasti berarti semua kelereng berwarna @c. Apakah begitu?', 'Certain means every marble is @c. Is that so?', { c: colors[ask][1] }),
              t('Cari kelereng yang warnanya bukan @c.', 'Look for a marble that is not @c.', { c: colors[ask][1] }));
            if (i === 2) return mistake(t('Mustahil berarti tidak ada satu pun kelereng @c. Lihat lagi isi kantong.', 'Impossible means there is not a single @c marble. Look in the bag again.', { c: colors[ask][1] }),
              t('Hitung kelereng @c di dalam kantong.', 'Count the @c marbles in the bag.', { c: colors[ask][1] }));
            return mistake(kind === 0 ? t('Tidak ada warna lain di kantong, jadi bukan hanya mungkin.', 'There is no other colour in the bag, so it is more than possible.')
              : t('Tidak ada kelereng @c di kantong, jadi tidak mungkin terambil.', 'There is no @c marble in the bag, so it cannot be taken.', { c: colors[ask][1] }),
            t('Pasti: selalu terjadi. Mustahil: tidak pernah terjadi.', 'Certain: always happens. Impossible: never happens.'));
          } },
        hint: t('Lihat isi kantong. Apakah ada kelereng @c? Apakah semua kelereng berwarna @c?', 'Look inside the bag. Are there any @c marbles? Are all the marbles @c?', { c: colors[ask][1] }),
        solution: [t('Di dalam kantong ada @n kelereng @c dari @t kelereng.', 'The bag holds @k out of @m.', { n: counts[ask], c: colors[ask][1], t: bag.length,
          k: N.count(counts[ask], '', N.T(colors[ask][1], 'en') + ' marble'), m: N.count(bag.length, '', 'marble') }),
          [t('Semua kelereng berwarna @c, jadi pasti terambil @c.', 'All the marbles are @c, so getting @c is certain.', { c: colors[ask][1] }),
            t('Ada kelereng @c dan ada warna lain, jadi mungkin terambil.', 'There are @c marbles and marbles of other colours, so it is possible.', { c: colors[ask][1] }),
            t('Tidak ada kelereng @c, jadi mustahil terambil.', 'There are no @c marbles, so it is impossible.', { c: colors[ask][1] })][kind]],
        explain: t('Kejadian pasti selalu terjadi, kejadian mustahil tidak pernah terjadi, dan kejadian yang mungkin kadang terjadi, kadang tidak.',
          'A certain event always happens, an impossible event never happens, and a possible event sometimes happens and sometimes does not.')
      };
    }
  });

  // Cards to put in order, shuffled until they are not in the asked order yet; value(x) gives a card's value.
  function unordered(R, list, desc, value) {
    var isRight = function (a) { for (var i = 0; i + 1 < a.length; i++) if (desc ? value(a[i]) < value(a[i + 1]) : value(a[i]) > value(a[i + 1])) return false; return true; };
    var shown = R.shuffle(list);
    for (var i = 0; i < 20 && isRight(shown); i++) shown = R.shuffle(list);
    return isRight(shown) ? shown.slice().reverse() : shown;
  }
  // The cards' indices in the order given by key (smallest key first), ties by index.
  function ranked(list, key) {
    return list.map(function (x, i) { return i; }).sort(function (a, b) { return key(list[a]) - key(list[b]) || a - b; });
  }

  // A card's TeX: a fraction [a, b] or a mixed number [w, a, b].
  function cardTex(c) { return (c.length === 3 ? c[0] : '') + frac(c[c.length - 2], c[c.length - 1]); }
  function cardNum(c) { return c.length === 3 ? c[0] * c[2] + c[1] : c[0]; }
  function cardDen(c) { return c[c.length - 1]; }

  N.define('MC5016', {
    title: t('Mengurutkan Pecahan dan Pecahan Campuran', 'Ordering Fractions and Mixed Numbers'),
    intro: t('Samakan penyebutnya dulu, lalu bandingkan pembilangnya.', 'Make the denominators the same first, then compare the numerators.'),
    make: function (R) {
      // Easy: three proper fractions whose denominators divide 8 or 12; medium: four cards with mixed
      // numbers; hard: five cards with improper fractions and mixed numbers, equal ones among them.
      var base = R.pick([6, 8, 12]), dens = { 6: [2, 3, 6], 8: [2, 4, 8], 12: [2, 3, 4, 6, 12] }[base];
      var n = R.at(3, 4, 5), desc = R.level > 0 && R.chance(0.5), cards = [], seen = {};
      var addCard = function (c, v) {
        var key = cardTex(c);
        if (seen[key] || (R.level < 2 && seen['v' + v])) return;
        seen[key] = true;
        seen['v' + v] = true;
        cards.push(c);
      };
      for (var tries = 0; cards.length < n && tries < 200; tries++) {
        var b = R.pick(dens), a = R.int(1, b - 1);
        if (N.gcd(a, b) !== 1) continue;
        var v = a * base / b;
        if (R.level === 0) { addCard([a, b], v); continue; }
        var w = R.int(R.level === 1 ? 0 : 1, 2);
        if (R.level === 2 && R.chance(0.35)) addCard([w * b + a, b], v + w * base);
        else if (w > 0) addCard([w, a, b], v + w * base);
        else addCard([a, b], v);
      }
      // Hard: one card given twice in value, as a mixed number and as an improper fraction.
      if (R.level === 2) {
        var m = cards.filter(function (c) { return c.length === 3; })[0];
        if (m && !seen[frac(cardNum(m), cardDen(m))]) { cards[cards.indexOf(m) === 0 ? 1 : 0] = [cardNum(m), cardDen(m)]; }
      }
      var value = function (c) { return cardNum(c) / cardDen(c); };
      var shown = unordered(R, cards, desc, value);
      var right = ranked(shown, function (c) { return desc ? -value(c) : value(c); });
      var traps = [];
      var byNum = ranked(shown, function (c) { return desc ? -c[c.length - 2] - 100 * (c.length === 3 ? c[0] : 0) : c[c.length - 2] + 100 * (c.length === 3 ? c[0] : 0); });
      var byDen = ranked(shown, function (c) { return desc ? -cardDen(c) : cardDen(c); });
      var sameAs = function (o) { return o.every(function (i, p) { return Math.abs(value(shown[i]) - value(shown[right[p]])) < 1e-9; }); };
      if (!sameAs(byNum)) traps.push({ at: byNum, why: t('Kamu hanya membandingkan pembilangnya.', 'You compared only the numerators.'),
        hint: t('Ubah dulu semua pecahan menjadi berpenyebut @b.', 'First change every fraction to the denominator @b.', { b: base }) });
      if (!sameAs(byDen) && byDen.join() !== byNum.join()) traps.push({ at: byDen, why: t('Kamu mengurutkan menurut penyebutnya.', 'You ordered by the denominators.'),
        hint: t('Penyebut hanya menunjukkan besar bagiannya. Samakan penyebutnya, lalu bandingkan pembilangnya.', 'A denominator only tells the size of the parts. Make the denominators the same, then compare the numerators.') });
      var sign = desc ? '>' : '<';
      var chain = right.map(function (i, p) {
        var s = cardTex(shown[i]);
        if (p === 0) return s;
        var same = Math.abs(value(shown[i]) - value(shown[right[p - 1]])) < 1e-9;
        return (same ? ' = ' : ' ' + sign + ' ') + s;
      }).join('');
      var common = shown.map(function (c) { return cardTex(c) + ' = ' + frac(cardNum(c) * base / cardDen(c), base); }).join(',\\; ');
      var dirText = desc ? t('dari yang terbesar sampai yang terkecil', 'from the largest to the smallest') : t('dari yang terkecil sampai yang terbesar', 'from the smallest to the largest');
      return {
        text: t('Urutkan @d.', 'Put them in order @d.', { d: dirText }),
        input: { kind: 'order', items: shown, order: desc ? 'desc' : 'asc', traps: traps },
        hint: t('Ubah semua kartu menjadi pecahan berpenyebut @b, lalu bandingkan pembilangnya.', 'Change every card to a fraction with the denominator @b, then compare the numerators.', { b: base }),
        solution: [t('Penyebut @b dapat dibagi oleh setiap penyebut.', 'Every denominator divides @b.', { b: base }),
          t('$@c$', '$@c$', { c: common }),
          desc ? t('Urutkan pembilangnya dari yang terbesar. Kartu yang nilainya sama boleh bertukar tempat.', 'Order the numerators from the largest. Cards of equal value may stand either way round.')
            : t('Urutkan pembilangnya dari yang terkecil. Kartu yang nilainya sama boleh bertukar tempat.', 'Order the numerators from the smallest. Cards of equal value may stand either way round.'),
          t('Urutannya: $@c$', 'The order: $@c$', { c: chain })],
        explain: t('Pecahan dengan penyebut berbeda dibandingkan setelah penyebutnya disamakan. Pecahan campuran dapat diubah dulu menjadi pecahan biasa: $2\\frac{1}{4} = \\frac{9}{4}$.',
          'Fractions with different denominators are compared once their denominators are the same. A mixed number can first be changed into a fraction: $2\\frac{1}{4} = \\frac{9}{4}$.')
      };
    }
  });
})();
