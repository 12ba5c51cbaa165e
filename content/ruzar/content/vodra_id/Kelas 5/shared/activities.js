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
      // Now and then at the medium level, and always at the hard one: a cuboid measured in centimetres.
      if (R.level === 2 || R.level === 1 && R.chance(0.4)) return cuboidInCm(R);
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
      if (R.level === 2) return hardMarbles(R);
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

  // ---------- views of a building of unit cubes ----------

  var VIEW_WORDS = { front: t('tampak depan', 'front view'), top: t('tampak atas', 'top view'), side: t('tampak samping kanan', 'right side view') };
  function sameGrid(a, b) { return JSON.stringify(a) === JSON.stringify(b); }
  // A building whose every cube shows in the drawing: no stack stands higher right in front of another
  // (diagonally nearer), every row and column has a cube.
  function building(R, rows, cols, tallest) {
    for (var tries = 0; tries < 200; tries++) {
      var h = [], r, c, ok = true;
      for (r = 0; r < rows; r++) {
        h.push([]);
        for (c = 0; c < cols; c++) h[r].push(R.chance(R.at(0.15, 0.22, 0.25)) ? 0 : R.int(1, tallest));
      }
      for (r = 0; r < rows && ok; r++) {
        if (!h[r].some(Boolean)) ok = false;
        for (c = 0; c < cols && ok; c++) {
          if (!h.some(function (row) { return row[c] > 0; })) ok = false;
          var here = h[r][c], diag = r + 1 < rows && c + 1 < cols ? h[r + 1][c + 1] : 0;
          var right = c + 1 < cols ? h[r][c + 1] : 0, before = r + 1 < rows ? h[r + 1][c] : 0;
          if (here > 0 && (diag > here || right > here && before > here)) ok = false;
          // An empty place must show as one: its floor square is not hidden behind the stacks in front.
          if (here === 0 && (diag > 0 || right > 0 && before > 0)) ok = false;
        }
      }
      var total = h.reduce(function (n, row) { return n + row.reduce(function (a, b) { return a + b; }, 0); }, 0);
      if (ok && total >= rows * cols && Math.max.apply(null, h.map(function (row) { return Math.max.apply(null, row); })) > 1) return h;
    }
    return [[2, 1], [1, 1]];
  }
  function mirrored(g) { return g.map(function (row) { return row.slice().reverse(); }); }
  // The view with one square more or less: a column one higher or lower, or a top view square moved.
  function changed(R, g, view) {
    var out = g.map(function (row) { return row.slice(); });
    var cols = out[0].length, c = R.int(0, cols - 1);
    if (view === 'top') {
      var r = R.int(0, out.length - 1);
      out[r][c] = 1 - out[r][c];
      return out.some(function (row) { return row.some(Boolean); }) ? out : null;
    }
    var tall = [];
    for (var j = 0; j < cols; j++) tall.push(out.filter(function (row) { return row[j]; }).length);
    tall[c] += tall[c] > 1 && R.chance(0.5) ? -1 : 1;
    var top = Math.max.apply(null, tall), grid = [];
    for (var z = top; z >= 1; z--) grid.push(tall.map(function (x) { return x >= z ? 1 : 0; }));
    return grid;
  }

  N.define('MC5052', {
    title: t('Bangunan Kubus dari Tiga Arah', 'A Building of Cubes from Three Sides'),
    intro: t('Sebuah tampak adalah bangunan yang dilihat dari satu arah saja.', 'A view is the building seen from one side only.'),
    make: function (R) {
      // Easy: two rows, stacks of at most two, front or top view, three pictures; hard: up to three rows
      // and four columns, the side view more often, and pictures that differ by a mirror or one square.
      var rows = R.at(2, R.int(2, 3), 3), cols = R.at(R.int(2, 3), R.int(2, 3), R.int(3, 4));
      var heights = building(R, rows, cols, R.at(2, 3, 3));
      var view = R.pick(R.at(['front', 'top'], ['front', 'top', 'side'], ['front', 'top', 'side', 'side']));
      var answer = N.draw.buildingView(heights, view), count = R.at(3, 4, 4);
      var pool = [];
      ['front', 'top', 'side'].forEach(function (v) { if (v !== view) pool.push({ g: N.draw.buildingView(heights, v), from: v }); });
      var near = [{ g: mirrored(answer), from: 'mirror' }];
      for (var k = 0; k < 6; k++) { var ch = changed(R, answer, view); if (ch) near.push({ g: ch, from: 'changed' }); }
      var order = R.level === 2 ? near.concat(R.shuffle(pool)) : R.level === 0 ? R.shuffle(pool).concat(near) : R.shuffle(pool.concat(near.slice(0, 3))).concat(near.slice(3));
      var list = [{ g: answer, from: 'answer' }];
      order.forEach(function (o) { if (list.length < count && list.every(function (x) { return !sameGrid(x.g, o.g); })) list.push(o); });
      list = R.shuffle(list);
      var at = -1;
      list.forEach(function (o, i) { if (o.from === 'answer') at = i; });
      var letters = ['A', 'B', 'C', 'D'];
      var tall = heights[0].map(function (x, c) { return Math.max.apply(null, heights.map(function (row) { return row[c]; })); });
      var deep = heights.map(function (row) { return Math.max.apply(null, row); }).reverse();
      var how = {
        front: t('Lihat dari arah tanda "depan". Setiap kolom, dari kiri ke kanan, setinggi tumpukan tertinggi di kolom itu: @l.', 'Look from the "front" mark. Each column, from left to right, is as tall as the tallest stack in it: @l.', { l: tall.join(', ') }),
        top: t('Lihat dari atas: setiap tumpukan menjadi satu persegi, berapa pun tingginya. Baris belakang ada di atas gambar, baris depan di bawah.', 'Look from above: every stack becomes one square, however tall it is. The back row is at the top of the picture, the front row at the bottom.'),
        side: t('Lihat dari arah tanda "kanan". Baris depan ada di kiri gambar, baris belakang di kanan; setiap kolom setinggi tumpukan tertinggi di baris itu: @l.', 'Look from the "right" mark. The front row is on the left of the picture, the back row on the right; each column is as tall as the tallest stack in that row: @l.', { l: deep.join(', ') })
      }[view];
      return {
        key: JSON.stringify([heights, view]),
        text: t('Manakah @v bangunan kubus ini?', 'Which picture is the @v of this building of cubes?', { v: VIEW_WORDS[view] }),
        input: { kind: 'views', heights: heights, view: view, options: list.map(function (o) { return o.g; }), from: list.map(function (o) { return o.from; }), answer: at },
        hint: {
          front: t('Dari depan, kubus yang di belakang tertutup oleh kubus di depannya: yang terlihat hanya tumpukan tertinggi setiap kolom.', 'From the front, cubes at the back hide behind the ones in front: you see only the tallest stack of each column.'),
          top: t('Dari atas, tinggi tumpukan tidak terlihat: hitung saja di mana ada kubus.', 'From above you cannot see how tall a stack is: just mark where there are cubes.'),
          side: t('Bayangkan berdiri di sebelah kanan bangunan: baris depan ada di sebelah kirimu.', 'Imagine standing on the right of the building: the front row is on your left.')
        }[view],
        solution: [how, t('Gambar yang cocok adalah gambar @x. Jawabannya @x.', 'The picture that matches is picture @x. The answer is @x.', { x: letters[at] })],
        explain: t('Tampak depan dan tampak samping menunjukkan tinggi tumpukan tertinggi pada setiap kolom atau baris; tampak atas menunjukkan letak tumpukan, tanpa tingginya. Dari ketiga tampak itu, bangunannya dapat disusun kembali.',
          'The front and side views show the tallest stack of each column or row; the top view shows where the stacks stand, but not how tall they are. From the three views the building can be built again.')
      };
    }
  });
  // ---------- numbers to a million, the four operations and money ----------

  function group(n, sep) { return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, sep); }
  function rp(n) { return { id: 'Rp' + group(n, '.'), en: 'Rp' + group(n, ',') }; }
  var ONES = { id: ['', 'satu', 'dua', 'tiga', 'empat', 'lima', 'enam', 'tujuh', 'delapan', 'sembilan'],
    en: ['', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'] };
  var TEENS = ['ten', 'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
  var TENS = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
  function hundredsId(n) {
    var h = Math.floor(n / 100), r = n % 100, o = ONES.id, out = [];
    if (h) out.push(h === 1 ? 'seratus' : o[h] + ' ratus');
    if (r === 10) out.push('sepuluh');
    else if (r === 11) out.push('sebelas');
    else if (r > 11 && r < 20) out.push(o[r - 10] + ' belas');
    else if (r >= 20) out.push(o[Math.floor(r / 10)] + ' puluh' + (r % 10 ? ' ' + o[r % 10] : ''));
    else if (r) out.push(o[r]);
    return out.join(' ');
  }
  function hundredsEn(n) {
    var h = Math.floor(n / 100), r = n % 100, out = [];
    if (h) out.push(ONES.en[h] + ' hundred');
    var rest = r < 10 ? ONES.en[r] : r < 20 ? TEENS[r - 10] : TENS[Math.floor(r / 10)] + (r % 10 ? '-' + ONES.en[r % 10] : '');
    if (r) out.push((h ? 'and ' : '') + rest);
    return out.join(' ');
  }
  // A whole number up to a million in words, as each language reads it.
  function inWords(n) {
    var m = Math.floor(n / 1e6), k = Math.floor(n / 1000) % 1000, r = n % 1000, id = [], en = [];
    if (m) { id.push(hundredsId(m) + ' juta'); en.push(hundredsEn(m) + ' million'); }
    if (k) { id.push(k === 1 ? 'seribu' : hundredsId(k) + ' ribu'); en.push(hundredsEn(k) + ' thousand'); }
    if (r) { id.push(hundredsId(r)); en.push((en.length && r < 100 ? 'and ' : '') + hundredsEn(r)); }
    return t(id.join(' ') || 'nol', en.join(' ') || 'zero');
  }
  var PLACES = [t('satuan', 'ones'), t('puluhan', 'tens'), t('ratusan', 'hundreds'), t('ribuan', 'thousands'),
    t('puluh ribuan', 'ten thousands'), t('ratus ribuan', 'hundred thousands'), t('jutaan', 'millions')];
  // A number of the given count of digits; hard numbers hold zeros inside more often.
  function bigNumber(R, digits, zeros) {
    var n = R.int(1, 9);
    for (var i = 1; i < digits; i++) n = n * 10 + (R.chance(zeros) ? 0 : R.int(0, 9));
    return n;
  }
  function digitAt(n, p) { return Math.floor(n / Math.pow(10, p)) % 10; }
  // The digits of n in a place value table, the highest place first.
  function placeTable(box, n) {
    var digits = String(n).length, tb = D.el('table', 'data', box), tr1 = D.el('tr', '', tb), tr2 = D.el('tr', '', tb);
    for (var p = digits - 1; p >= 0; p--) {
      D.el('th', '', tr1, N.T(PLACES[p]));
      D.el('td', '', tr2, String(digitAt(n, p)));
    }
  }

  N.define('MC5081', {
    title: t('Bilangan sampai Satu Juta', 'Numbers up to a Million'),
    intro: t('Setiap angka punya nilai menurut tempatnya: satuan, puluhan, ratusan, ribuan, puluh ribuan, ratus ribuan.', 'Each digit has a value by its place: ones, tens, hundreds, thousands, ten thousands, hundred thousands.'),
    make: function (R) {
      // Easy: five-digit numbers; medium: six digits; hard: six digits with zeros inside, up to a million.
      var digits = R.at(5, 6, 6), zeros = R.at(0.1, 0.15, 0.35), kind = R.pick(R.at([0, 0, 1, 2, 3, 4, 5], [0, 1, 2, 3, 4, 5], [0, 2, 3, 3, 4, 5, 5]));
      var n = bigNumber(R, digits, zeros), p, d;
      var table = R.level < 2 ? function (box) { placeTable(box, n); } : null;
      if (kind === 0 || kind === 1) {
        // A digit that stands once in the number, so that "the digit 4" names one place.
        var places = [];
        for (var tries = 0; !places.length; tries++) {
          if (tries) n = bigNumber(R, digits, zeros);
          for (var q = kind === 0 ? 1 : 0; q < digits; q++) if (digitAt(n, q) && String(n).split(String(digitAt(n, q))).length === 2) places.push(q);
        }
        p = R.pick(places); d = digitAt(n, p);
      }
      var vars = { n: n, d: d, p: PLACES[p], v: Math.pow(10, p || 0), x: d * Math.pow(10, p || 0) };
      var explain = t('Pada bilangan @n, nilai sebuah angka adalah angka itu dikali nilai tempatnya (1, 10, 100, 1.000, 10.000, 100.000).', 'In @n, the value of a digit is the digit times the value of its place (1, 10, 100, 1,000, 10,000, 100,000).', { n: n });
      if (kind === 0) {
        return {
          text: t('Berapa nilai angka @d pada bilangan @n?', 'What is the value of the digit @d in @n?', vars),
          visual: table,
          input: { kind: 'number', answer: d * vars.v, traps: p > 0 ? [{ at: d,
            why: t('Itu angkanya saja. Nilainya bergantung pada tempatnya.', 'That is only the digit. Its value depends on its place.'),
            hint: t('Angka @d ada di tempat @p: nilainya $@d \\times @v$.', 'The @d is in the @p place: its value is $@d \\times @v$.', vars) }] : [] },
          hint: t('Cari tempat angka @d: satuan, puluhan, ratusan, ribuan, puluh ribuan, atau ratus ribuan?', 'Find the place of the @d: ones, tens, hundreds, thousands, ten thousands or hundred thousands?', vars),
          solution: [t('Angka @d ada di tempat @p.', 'The @d is in the @p place.', vars), t('Nilainya $@d \\times @v = @x$.', 'Its value is $@d \\times @v = @x$.', vars)],
          explain: explain
        };
      }
      if (kind === 1) {
        var others = [p + 1, p - 1, digits - 1 - p, p + 2, p - 2].filter(function (x) { return x >= 0 && x < digits && x !== p; });
        var o = R.options(p, others, 4);
        return {
          text: t('Angka @d pada bilangan @n menempati tempat …', 'The digit @d in @n stands in the place of the …', vars),
          visual: null,
          input: { kind: 'choice', answer: o.answer, options: o.options.map(function (x) { return PLACES[x]; }),
            mistake: function (i) {
              if (o.options[i] === digits - 1 - p) return mistake(t('Kamu menghitung dari kiri. Tempat bilangan dihitung dari kanan, mulai dari satuan.', 'You counted from the left. Places are counted from the right, starting with the ones.'),
                t('Angka paling kanan adalah satuan, lalu puluhan, ratusan, dan seterusnya.', 'The rightmost digit is the ones, then the tens, the hundreds and so on.'));
              return mistake(t('Hitung lagi tempatnya dari kanan: satuan, puluhan, ratusan, ribuan, …', 'Count the places again from the right: ones, tens, hundreds, thousands, …'), null);
            } },
          hint: t('Hitung dari angka paling kanan: satuan, puluhan, ratusan, ribuan, puluh ribuan, ratus ribuan.', 'Count from the rightmost digit: ones, tens, hundreds, thousands, ten thousands, hundred thousands.'),
          solution: [t('Dari kanan: satuan, puluhan, ratusan, ribuan, puluh ribuan, ratus ribuan.', 'From the right: ones, tens, hundreds, thousands, ten thousands, hundred thousands.'),
            t('Angka @d ada di tempat ke-@k dari kanan, yaitu @p.', 'The @d is in place number @k from the right: the @p.', { d: d, k: p + 1, p: PLACES[p] })],
          explain: explain
        };
      }
      if (kind === 2) {
        // A second number that differs in one place (easy: in the highest place or in length).
        var m = n, at = R.level === 0 ? digits - 1 : R.int(0, digits - 1);
        if (R.level === 2 && R.chance(0.15)) { n = 1000000; m = R.chance(0.5) ? 999999 : 1000000 - Math.pow(10, R.int(1, 5)); }
        else if (R.level === 2 && R.chance(0.2)) m = n;
        else if (R.level === 0 && R.chance(0.3)) m = bigNumber(R, digits - 1, zeros);
        else {
          var old = digitAt(n, at), nd = old;
          while (nd === old || (at === digits - 1 && nd === 0)) nd = R.int(0, 9);
          m = n + (nd - old) * Math.pow(10, at);
        }
        if (R.chance(0.5)) { var sw = n; n = m; m = sw; }
        var SIGNS = ['<', '>', '='], sign = n < m ? '<' : n > m ? '>' : '=';
        var first = 0;
        while (first < 7 && digitAt(n, 6 - first) === digitAt(m, 6 - first)) first++;
        var cmp = { a: n, b: m, s: sign, p: PLACES[6 - first] };
        return {
          text: t('Tanda apa yang tepat? $@a \\;\\square\\; @b$', 'Which sign is right? $@a \\;\\square\\; @b$', cmp),
          visual: null,
          input: { kind: 'choice', answer: SIGNS.indexOf(sign), options: SIGNS.map(function (x) { return '$' + x + '$'; }),
            mistake: function (i) {
              if (sign === '=') return mistake(t('Semua angkanya sama di setiap tempat, jadi kedua bilangan sama.', 'All the digits are the same in every place, so the numbers are equal.'), null);
              if (SIGNS[i] === '=') return mistake(t('Kedua bilangan tidak sama: lihat tempat @p.', 'The numbers are not equal: look at the @p place.', cmp), t('Bandingkan angka demi angka dari kiri.', 'Compare digit by digit from the left.'));
              return mistake(t('Tandanya terbalik. Mulut tanda menghadap bilangan yang lebih besar.', 'The sign is the wrong way round. Its open side faces the bigger number.'),
                t('Bandingkan dari tempat tertinggi; tempat pertama yang berbeda menentukan.', 'Compare from the highest place; the first place that differs decides.'));
            } },
          hint: String(n).length !== String(m).length ? t('Bilangan dengan angka lebih banyak lebih besar.', 'The number with more digits is the bigger one.')
            : t('Bandingkan angka demi angka dari kiri.', 'Compare digit by digit from the left.'),
          solution: [sign === '=' ? t('Semua angka di setiap tempat sama.', 'Every place holds the same digit.')
            : String(n).length !== String(m).length ? t('Banyak angkanya berbeda: @x dan @y angka.', 'They have different numbers of digits: @x and @y.', { x: String(n).length, y: String(m).length })
              : t('Tempat pertama yang berbeda adalah @p: @x dan @y.', 'The first place that differs is the @p: @x and @y.', { p: cmp.p, x: digitAt(n, 6 - first), y: digitAt(m, 6 - first) }),
          t('$@a ' + sign + ' @b$', '$@a ' + sign + ' @b$', cmp)],
          explain: t('Untuk membandingkan bilangan, mulailah dari tempat tertinggi. Angka pertama yang berbeda menentukan bilangan mana yang lebih besar.', 'To compare numbers, start at the highest place. The first digit that differs decides which number is bigger.')
        };
      }
      if (kind === 3) {
        // Round to the thousands (easy), also ten thousands (medium), also hundred thousands (hard).
        var to = R.pick(R.at([3], [3, 4], [3, 4, 5]));
        // Hard: a 9 in the rounding place and 5 or more after it, so that rounding up carries on.
        if (R.level === 2 && R.chance(0.3)) {
          var u = Math.pow(10, to - 1);
          n = to === 5 ? R.int(950000, 999999) : R.int(1, Math.pow(10, 5 - to) - 1) * Math.pow(10, to + 1) + 9 * Math.pow(10, to) + R.int(5, 9) * u + R.int(0, u - 1);
        }
        var unit = Math.pow(10, to), down = Math.floor(n / unit) * unit, up = down + unit, rest = n - down;
        var answer = rest * 2 >= unit ? up : down, next = digitAt(n, to - 1);
        var rv = { n: n, p: PLACES[to], q: PLACES[to - 1], k: next, a: answer, lo: down, hi: up };
        return {
          text: t('Bulatkan @n ke @p terdekat.', 'Round @n to the nearest @p.', { n: n, p: [null, null, null, t('ribuan', 'thousand'), t('puluh ribuan', 'ten thousand'), t('ratus ribuan', 'hundred thousand')][to] }),
          visual: null,
          input: { kind: 'number', answer: answer, traps: [{ at: answer === up ? down : up,
            why: answer === up ? t('Angka @q adalah @k, jadi dibulatkan ke atas.', 'The @q digit is @k, so it rounds up.', rv) : t('Angka @q adalah @k, jadi dibulatkan ke bawah.', 'The @q digit is @k, so it rounds down.', rv),
            hint: t('Lihat angka di tempat @q: 5 atau lebih ke atas, kurang dari 5 ke bawah.', 'Look at the @q digit: 5 or more rounds up, less than 5 rounds down.', rv) }] },
          hint: t('@n ada di antara @lo dan @hi. Lihat angka di tempat @q.', '@n lies between @lo and @hi. Look at the @q digit.', rv),
          solution: [t('@n ada di antara @lo dan @hi.', '@n lies between @lo and @hi.', rv),
            t('Angka @q adalah @k, jadi dibulatkan ke @w: @a.', 'The @q digit is @k, so it rounds @w: @a.', { q: rv.q, k: next, a: answer, w: answer === up ? t('atas', 'up') : t('bawah', 'down') })],
          explain: t('Membulatkan berarti mencari bilangan bulat ribuan (atau puluh ribuan, ratus ribuan) yang paling dekat. Jika angka sesudahnya 5 atau lebih, bulatkan ke atas.', 'Rounding means finding the nearest whole thousand (or ten thousand, hundred thousand). When the next digit is 5 or more, round up.')
        };
      }
      if (kind === 4) {
        // The words of the number, among the words of numbers a pupil confuses it with.
        var wrongs = [], s = String(n);
        for (var w = 0; w < 12 && wrongs.length < 3; w++) {
          var c = s.split(''), i1 = R.int(0, c.length - 2), tmp = c[i1];
          if (w % 3 === 0) { c[i1] = c[i1 + 1]; c[i1 + 1] = tmp; }
          else if (w % 3 === 1) { c.splice(R.int(1, c.length - 1), 1); c.push('0'); }
          else c[R.int(1, c.length - 1)] = String(R.int(0, 9));
          var x = Number(c.join(''));
          if (c[0] !== '0' && x !== n && wrongs.indexOf(x) < 0) wrongs.push(x);
        }
        var ow = R.options(n, wrongs, 3);
        return {
          text: t('Bagaimana bilangan @n dibaca?', 'How is @n read?', { n: n }),
          visual: table,
          input: { kind: 'choice', answer: ow.answer, options: ow.options.map(inWords),
            mistake: function () { return mistake(t('Baca lagi per kelompok tiga angka dari kanan: ribuan dulu, lalu sisanya.', 'Read again in groups of three digits from the right: the thousands first, then the rest.'), null); } },
          hint: t('Baca kelompok ribuannya (@k) dulu, lalu tiga angka terakhir (@r).', 'Read the thousands group (@k) first, then the last three digits (@r).', { k: Math.floor(n / 1000), r: n % 1000 }),
          solution: [n % 1000 ? t('@k ribu dan @r.', '@k thousand and @r.', { k: Math.floor(n / 1000), r: n % 1000 }) : t('@k ribu.', '@k thousand.', { k: Math.floor(n / 1000) }), t('@n dibaca: @w.', '@n is read: @w.', { n: n, w: inWords(n) })],
          explain: t('Bilangan besar dibaca per kelompok tiga angka dari kanan: juta, ribu, lalu ratusan, puluhan, dan satuan.', 'Big numbers are read in groups of three digits from the right: millions, thousands, then hundreds, tens and ones.')
        };
      }
      return {
        text: t('Tulislah dengan angka: @w.', 'Write in digits: @w.', { w: inWords(n) }),
        visual: null,
        input: { kind: 'number', answer: n },
        hint: t('Tulis kelompok ribuan dulu, lalu tiga angka untuk ratusan, puluhan, dan satuan. Isi tempat yang kosong dengan 0.', 'Write the thousands group first, then three digits for the hundreds, tens and ones. Fill an empty place with 0.'),
        solution: [t('Ribuan: @k; ratusan, puluhan, satuan: @r.', 'Thousands: @k; hundreds, tens, ones: @r.', { k: Math.floor(n / 1000), r: ('00' + (n % 1000)).slice(-3) }), t('Ditulis: @n', 'In digits: @n', { n: n })],
        explain: t('Setiap kelompok sesudah kata ribu selalu punya tiga angka, jadi tempat yang kosong diisi 0.', 'The group after the word thousand always has three digits, so an empty place is filled with 0.')
      };
    }
  });

  // Word problems: [Indonesian, English, unit id, unit en]; @a and @b are the question's numbers.
  var STORIES = {
    '+': [[t('Perpustakaan kota mempunyai @a buku. Tahun ini dibeli @b buku lagi. Berapa buku di perpustakaan sekarang?', 'The town library has @a books. This year it buys @b more. How many books does the library have now?'), t('buku', 'books')],
      [t('Pada hari Sabtu pameran dikunjungi @a orang dan pada hari Minggu @b orang. Berapa pengunjung seluruhnya?', 'On Saturday @a people visit the fair and on Sunday @b people. How many visitors are there in all?'), t('orang', 'people')],
      [t('Sebuah kebun menghasilkan @a kg jeruk pada musim lalu dan @b kg pada musim ini. Berapa kg jeruk seluruhnya?', 'An orchard grew @a kg of oranges last season and @b kg this season. How many kg of oranges is that in all?'), t('kg', 'kg')]],
    '-': [[t('Sebuah pabrik membuat @a botol minum. Sebanyak @b botol sudah dikirim. Berapa botol yang belum dikirim?', 'A factory makes @a water bottles. @b bottles have been sent out. How many bottles are still to be sent?'), t('botol', 'bottles')],
      [t('Stadion mempunyai @a kursi. Sebanyak @b kursi sudah terisi penonton. Berapa kursi yang masih kosong?', 'A stadium has @a seats. @b seats are taken. How many seats are still empty?'), t('kursi', 'seats')],
      [t('Panitia mencetak @a lembar tiket. Sebanyak @b lembar sudah terjual. Berapa lembar tiket yang tersisa?', 'The organisers print @a tickets. @b tickets have been sold. How many tickets are left?'), t('lembar', 'tickets')]],
    'x': [[t('Setiap kardus berisi @b bungkus mi. Berapa bungkus mi dalam @a kardus?', 'Each carton holds @b packets of noodles. How many packets are there in @a cartons?'), t('bungkus', 'packets')],
      [t('Sebuah truk mengangkut @b kg beras setiap hari. Berapa kg beras yang diangkut dalam @a hari?', 'A lorry carries @b kg of rice every day. How many kg of rice does it carry in @a days?'), t('kg', 'kg')],
      [t('Sebuah gedung mempunyai @a ruangan. Setiap ruangan memerlukan @b ubin. Berapa ubin yang diperlukan?', 'A building has @a rooms. Each room needs @b tiles. How many tiles are needed?'), t('ubin', 'tiles')]],
    ':': [[t('Sebanyak @a bibit pohon dibagikan sama banyak kepada @b desa. Berapa bibit yang diterima setiap desa?', '@a tree seedlings are shared equally among @b villages. How many seedlings does each village get?'), t('bibit', 'seedlings')],
      [t('Sebanyak @a buku dimasukkan sama banyak ke dalam @b rak. Berapa buku di setiap rak?', '@a books are put equally onto @b shelves. How many books are on each shelf?'), t('buku', 'books')],
      [t('Sebanyak @a kg pupuk dibagi sama banyak kepada @b petani. Berapa kg pupuk yang diterima setiap petani?', '@a kg of fertiliser is shared equally among @b farmers. How many kg does each farmer get?'), t('kg', 'kg')]]
  };
  var OP_TEX = { '+': ['+', '+'], '-': ['-', '-'], 'x': ['\\times', '\\times'], ':': [':', '\\div'] };
  var OP_EXPLAIN = {
    '+': t('Kata "lagi" dan "seluruhnya" berarti menggabungkan: jumlahkan. Susun angka menurut tempatnya, mulai dari satuan.', 'Words like "more" and "in all" mean putting together: add. Line the digits up by place, starting with the ones.'),
    '-': t('Kata "belum", "masih", dan "tersisa" berarti mencari sisa: kurangkan. Susun angka menurut tempatnya; pinjam dari tempat di kirinya bila perlu.', 'Words like "still" and "left" ask for what remains: subtract. Line the digits up by place; borrow from the place on the left where needed.'),
    'x': t('"Setiap ... berisi" dan banyak kelompok berarti perkalian.', '"Each holds ..." and a number of groups means multiplying.'),
    ':': t('"Dibagi sama banyak" berarti pembagian. Periksa hasilnya dengan perkalian.', '"Shared equally" means dividing. Check the result by multiplying.')
  };
  N.define('MC5082', {
    title: t('Berhitung sampai 100.000', 'Calculating up to 100,000'),
    intro: t('Baca soalnya, pilih operasi hitung yang tepat, lalu hitung.', 'Read the problem, choose the right operation, then calculate.'),
    make: function (R) {
      // Easy: sums to 20.000 and one-digit factors; medium: to 100.000, two-digit factors; hard: also two steps.
      var op = R.pick(['+', '-', 'x', ':']), a, b;
      if (R.level === 2 && R.chance(0.45)) {
        var two = R.int(0, 1);
        if (two === 0) {
          var boxes = R.int(24, 120), per = R.pick([24, 36, 48, 60, 75, 144]), sold = R.int(100, boxes * per - 50);
          var v0 = { a: boxes, b: per, c: sold, p: boxes * per, r: boxes * per - sold };
          return {
            text: t('Sebuah toko menerima @a kardus. Setiap kardus berisi @b botol sabun. Sebanyak @c botol sudah terjual. Berapa botol yang tersisa?', 'A shop receives @a cartons. Each carton holds @b bottles of soap. @c bottles have been sold. How many bottles are left?', v0),
            input: { kind: 'number', answer: v0.r, unit: t('botol', 'bottles'), traps: [{ at: v0.p,
              why: t('Itu banyak botol yang diterima. Sebagian sudah terjual.', 'That is how many bottles came in. Some have been sold.'),
              hint: t('Langkah kedua: kurangkan @c botol yang terjual.', 'Second step: take away the @c bottles sold.', v0) }] },
            hint: t('Dua langkah: hitung dulu semua botol ($@a \\times @b$), lalu kurangkan yang terjual.', 'Two steps: first find all the bottles ($@a \\times @b$), then take away those sold.', v0),
            solution: [t('Semua botol: $@a \\times @b = @p$', 'All the bottles: $@a \\times @b = @p$', v0), t('Tersisa: $@p - @c = @r$ botol', 'Left: $@p - @c = @r$ bottles', v0)],
            explain: t('Soal dua langkah: cari dulu bilangan yang belum diketahui di tengah jalan, lalu pakai untuk langkah berikutnya.', 'A two-step problem: first find the number you need on the way, then use it for the next step.')
          };
        }
        var trucks = R.pick([4, 5, 6, 8, 12, 15]), share = R.int(600, 6000), w1 = R.int(Math.floor(trucks * share / 4), Math.floor(trucks * share * 3 / 4));
        var v1 = { a: w1, b: trucks * share - w1, c: trucks, s: trucks * share, r: share };
        return {
          text: t('Pak Rudi memanen @a kg jagung pada minggu pertama dan @b kg pada minggu kedua. Semua jagung dimuat sama banyak ke dalam @c truk. Berapa kg jagung di setiap truk?', 'Mr Rudi harvests @a kg of maize in the first week and @b kg in the second. All the maize is loaded equally onto @c lorries. How many kg of maize are on each lorry?', v1),
          input: { kind: 'number', answer: share, unit: t('kg', 'kg'), traps: [{ at: v1.s,
            why: t('Itu semua jagungnya. Jagung itu masih dibagi ke @c truk.', 'That is all the maize. It still has to be shared among @c lorries.', v1),
            hint: t('Langkah kedua: bagi @s dengan @c.', 'Second step: divide @s by @c.', v1) }] },
          hint: t('Dua langkah: jumlahkan dulu hasil panennya, lalu bagi dengan banyak truk.', 'Two steps: first add up the harvest, then divide by the number of lorries.'),
          solution: [t('Semua jagung: $@a + @b = @s$', 'All the maize: $@a + @b = @s$', v1), t('Setiap truk: $@s : @c = @r$ kg', 'Each lorry: $@s \\div @c = @r$ kg', v1)],
          explain: t('Soal dua langkah: cari dulu bilangan yang belum diketahui di tengah jalan, lalu pakai untuk langkah berikutnya.', 'A two-step problem: first find the number you need on the way, then use it for the next step.')
        };
      }
      var top = R.at(20000, 100000, 100000);
      if (op === '+') { a = R.int(top / 10, top / 2); b = R.int(top / 20, top - a - 1); }
      else if (op === '-') { a = R.int(top / 5, top - 1); b = R.int(top / 20, a - 100); }
      else if (op === 'x') { a = R.int(R.at(2, 12, 15), R.at(9, 60, 99)); b = R.int(R.at(120, 150, 250), R.at(999, 1500, Math.floor(99999 / a))); b = Math.min(b, Math.floor(99999 / a)); }
      else { b = R.int(R.at(2, 6, 12), R.at(9, 25, 48)); var q = R.int(R.at(120, 400, 500), R.at(2000, 4000, Math.floor(99999 / b))); a = q * b; }
      var story = R.pick(STORIES[op]), result = { '+': a + b, '-': a - b, 'x': a * b, ':': a / b }[op];
      var v = { a: a, b: b, r: result };
      var sum = function (l) { return OP_TEX[op][l === 'en' ? 1 : 0]; };
      return {
        text: t(story[0].id, story[0].en, v),
        input: { kind: 'number', answer: result, unit: story[1], op: { op: op, a: a, b: b } },
        hint: [t('Gabungkan kedua bilangan: jumlahkan.', 'Put the two numbers together: add.'), t('Cari sisanya: kurangkan.', 'Find what remains: subtract.'),
          t('Banyak kelompok kali isi setiap kelompok: kalikan.', 'The number of groups times the number in each: multiply.'), t('Dibagi sama banyak: bagi.', 'Shared equally: divide.')]['+-x:'.indexOf(op)],
        solution: [t('$@a ' + sum('id') + ' @b = @r$', '$@a ' + sum('en') + ' @b = @r$', v), t('Jawabannya @r @u.', 'The answer is @r @u.', { r: result, u: story[1] })],
        explain: OP_EXPLAIN[op]
      };
    }
  });

  var GOODS = [[t('sepeda', 'bicycle'), 'bicycles'], [t('tas sekolah', 'school bag'), 'school bags'], [t('sepatu roda', 'pair of roller skates'), 'pairs of roller skates'], [t('kipas angin', 'electric fan'), 'electric fans'],
    [t('helm', 'helmet'), 'helmets'], [t('jam tangan', 'watch'), 'watches'], [t('raket', 'racket'), 'rackets'], [t('gitar', 'guitar'), 'guitars']];
  var SAVERS = ['Sinta', 'Raka', 'Dimas', 'Ayu', 'Bayu', 'Nisa'];
  // Cheaper things for the smaller sums of the easy level (and the shopping of the medium one).
  var CHEAP = [[t('buku cerita', 'storybook'), 'storybooks'], [t('kotak pensil', 'pencil case'), 'pencil cases'], [t('bola', 'ball'), 'balls'],
    [t('payung', 'umbrella'), 'umbrellas'], [t('botol minum', 'water bottle'), 'water bottles'], [t('topi', 'hat'), 'hats']];
  N.define('MC5083', {
    title: t('Menabung sampai Satu Juta Rupiah', 'Saving up to a Million Rupiah'),
    intro: t('Uang dihitung seperti bilangan lain: Rp250.000 adalah 250 ribu rupiah.', 'Money is counted like any other number: Rp250,000 is 250 thousand rupiah.'),
    make: function (R) {
      // Easy: whole thousands to Rp100.000; medium: to Rp500.000; hard: to Rp1.000.000, also two steps.
      var kind = R.pick(R.at([0, 1, 2, 3], [0, 1, 2, 3, 4], [1, 2, 3, 4, 4])), who = R.pick(SAVERS), good = R.pick(R.level === 0 ? CHEAP : GOODS);
      var step = R.at(1000, 500, 500), price = step * R.int(R.at(10, 40, 300), R.at(100, 1000, 2000));
      var v = { w: who, g: good[0] };
      if (kind === 0) {
        var weekly = R.at(1000, 500, 5000) * R.int(R.at(2, 4, 2), R.at(10, 40, 20)), weeks = Math.min(R.int(R.at(3, 4, 8), R.at(9, 20, 30)), Math.floor(1000000 / weekly));
        v.a = rp(weekly); v.n = weeks; v.x = weekly; v.r = rp(weekly * weeks); v.s = weekly * weeks;
        return {
          text: t('@w menabung @a setiap minggu. Berapa rupiah tabungannya setelah @n minggu?', '@w saves @a every week. How many rupiah has @w saved after @n weeks?', v),
          input: { kind: 'number', answer: weekly * weeks, prefix: 'Rp', op: { op: 'x', a: weekly, b: weeks } },
          hint: t('Setiap minggu bertambah @a, selama @n minggu.', 'It grows by @a every week, for @n weeks.', v),
          solution: [t('$@x \\times @n = @s$', '$@x \\times @n = @s$', v), t('Tabungannya @r.', '@w has saved @r.', v)],
          explain: t('Menabung jumlah yang sama setiap minggu adalah penjumlahan berulang, jadi dapat dihitung dengan perkalian.', 'Saving the same amount every week is repeated addition, so it can be worked out by multiplying.')
        };
      }
      if (kind === 1) {
        var saved = step * R.int(2, Math.floor(price / step) - 2);
        v.p = rp(price); v.s = rp(saved); v.x = price; v.y = saved; v.d = price - saved; v.r = rp(price - saved);
        return {
          text: t('Harga @g baru @p. Tabungan @w baru @s. Berapa rupiah lagi yang harus dikumpulkan @w?', 'A new @g costs @p. @w has saved only @s so far. How many more rupiah does @w need?', v),
          input: { kind: 'number', answer: price - saved, prefix: 'Rp', op: { op: '-', a: price, b: saved } },
          hint: t('Kekurangan = harga − tabungan.', 'Still needed = price − savings.'),
          solution: [t('$@x - @y = @d$', '$@x - @y = @d$', v), t('@w masih harus mengumpulkan @r.', '@w still needs @r.', v)],
          explain: t('Kekurangan adalah selisih antara harga dan uang yang sudah ada.', 'What is still needed is the difference between the price and the money already saved.')
        };
      }
      if (kind === 2) {
        var per = R.at(1000, 5000, 5000) * R.int(R.at(2, 2, 3), R.at(10, 5, 20)), count = Math.min(R.int(R.at(3, 5, 8), R.at(10, 20, 40)), Math.floor(1000000 / per));
        v.a = rp(per); v.p = rp(per * count); v.x = per; v.y = per * count; v.n = count;
        return {
          text: t('@w ingin membeli @g baru seharga @p. Setiap minggu @w menabung @a. Berapa minggu @w harus menabung?', '@w wants to buy a new @g for @p and saves @a every week. How many weeks does @w have to save?', v),
          input: { kind: 'number', answer: count, unit: t('minggu', 'weeks'), op: { op: ':', a: per * count, b: per } },
          hint: t('Berapa kali @a masuk ke dalam @p? Bagilah.', 'How many times does @a go into @p? Divide.', v),
          solution: [t('$@y : @x = @n$', '$@y \\div @x = @n$', v), t('@w harus menabung @n minggu.', '@w has to save for @n weeks.', v)],
          explain: t('Membagi harga dengan tabungan setiap minggu memberi banyak minggunya. Periksa: banyak minggu × tabungan per minggu = harga.', 'Dividing the price by the weekly saving gives the number of weeks. Check: weeks × weekly saving = price.')
        };
      }
      // Shopping from a price list: the total (kind 3) or the change (kind 4).
      var list = R.shuffle(R.level < 2 ? CHEAP : GOODS).slice(0, 3), prices = list.map(function () { return step * R.int(R.at(5, 20, 40), R.at(30, 150, 300)); });
      var take = R.level === 2 ? [R.int(1, 3), R.int(1, 3)] : [1, 1], total = take[0] * prices[0] + take[1] * prices[1];
      var things = [0, 1].map(function (i) { return N.count(take[i], list[i][0], N.T(list[i][0], 'en'), list[i][1]); });
      var table = function (box) {
        var tb = D.el('table', 'data', box), head = D.el('tr', '', tb);
        D.el('th', '', head, N.T(t('Barang', 'Item')));
        D.el('th', '', head, N.T(t('Harga', 'Price')));
        list.forEach(function (g, i) { var tr = D.el('tr', '', tb); D.el('td', '', tr, N.T(g[0])); D.el('td', '', tr, N.T(rp(prices[i]))); });
      };
      var sumTex = [0, 1].map(function (i) { return take[i] === 1 ? '@p' + i : take[i] + ' \\times @p' + i; }).join(' + ');
      var sv = { x: things[0], y: things[1], p0: prices[0], p1: prices[1], s: total, r: rp(total) };
      if (kind === 3) {
        return {
          text: t('Ibu membeli @x dan @y. Berapa rupiah yang harus dibayar Ibu?', 'Mother buys @x and @y. How many rupiah does she have to pay?', sv),
          visual: table,
          input: { kind: 'number', answer: total, prefix: 'Rp', op: take[0] === 1 && take[1] === 1 ? { op: '+', a: prices[0], b: prices[1] } : undefined },
          hint: t('Cari harganya di daftar, lalu jumlahkan.', 'Find the prices in the list, then add them.'),
          solution: [t('$' + sumTex + ' = @s$', '$' + sumTex + ' = @s$', sv), t('Ibu harus membayar @r.', 'She has to pay @r.', sv)],
          explain: t('Harga beberapa barang dijumlahkan; barang yang dibeli lebih dari satu dikalikan dulu dengan harganya.', 'The prices of the items are added; an item bought more than once is first multiplied by its price.')
        };
      }
      var note = R.level === 0 ? 50000 : 100000, notes = Math.ceil((total + 1) / note);
      if (R.level > 0 && R.chance(0.4) && (notes + 1) * note <= 1000000) notes++;
      var paid = notes * note;
      sv.k = notes; sv.kn = N.count(notes, '', 'note'); sv.nb = note; sv.b = rp(note); sv.paid = paid; sv.c = paid - total; sv.rc = rp(paid - total);
      return {
        text: t('Ayah membeli @x dan @y. Ayah membayar dengan @k lembar uang @b. Berapa rupiah uang kembaliannya?', 'Father buys @x and @y. He pays with @kn of @b. How much change does he get?', sv),
        visual: table,
        input: { kind: 'number', answer: paid - total, prefix: 'Rp', traps: [{ at: total === paid - total ? -1 : total,
          why: t('Itu harga belanjaannya. Soalnya menanyakan uang kembalian.', 'That is the cost of the shopping. The question asks for the change.'),
          hint: t('Kembalian = uang yang dibayarkan − harga belanjaan.', 'Change = money paid − cost of the shopping.') }, { at: paid - prices[0] - prices[1] === paid - total ? -1 : paid - prices[0] - prices[1],
          why: t('Ada barang yang dibeli lebih dari satu.', 'One of the items is bought more than once.'),
          hint: t('Kalikan dulu harga barang itu dengan banyaknya.', 'First multiply that item\u2019s price by how many are bought.') }] },
        hint: t('Hitung dulu harga belanjaannya, lalu kurangkan dari uang yang dibayarkan.', 'First find the cost of the shopping, then take it away from the money paid.'),
        solution: [t('Belanjaan: $' + sumTex + ' = @s$', 'Shopping: $' + sumTex + ' = @s$', sv), t('Dibayar: $@k \\times @nb = @paid$', 'Paid: $@k \\times @nb = @paid$', sv),
          t('Kembalian: $@paid - @s = @c$, yaitu @rc.', 'Change: $@paid - @s = @c$, that is @rc.', sv)],
        explain: t('Uang kembalian adalah selisih antara uang yang dibayarkan dan harga belanjaan.', 'The change is the difference between the money paid and the cost of the shopping.')
      };
    }
  });

  // ---------- KPK and FPB ----------

  function multiplesUpTo(a, n) { var out = []; for (var k = a; k <= n; k += a) out.push(k); return out; }
  function factorsOf(n) { var out = []; for (var k = 1; k <= n; k++) if (n % k === 0) out.push(k); return out; }
  // Two or three things that repeat, each with its own colour, drawn as lamps with their times.
  var REPEATS = [
    { what: [t('Bus jurusan A', 'The bus on route A'), t('bus jurusan B', 'the bus on route B'), t('bus jurusan C', 'the bus on route C')],
      does: t('berangkat dari terminal', 'leaves the bus station'), together: t('berangkat bersama', 'leave together'), unit: t('menit', 'minutes'), clock: true },
    { what: [t('Bel kelas', 'The class bell'), t('bel kantor', 'the office bell'), t('bel perpustakaan', 'the library bell')],
      does: t('berbunyi', 'rings'), together: t('berbunyi bersama', 'ring together'), unit: t('menit', 'minutes'), clock: true },
    { what: [t('Lampu merah', 'The red lamp'), t('lampu hijau', 'the green lamp'), t('lampu kuning', 'the yellow lamp')],
      does: t('menyala', 'lights up'), together: t('menyala bersama', 'light up together'), unit: t('detik', 'seconds') },
    { what: [t('Rina', 'Rina'), t('Tono', 'Tono'), t('Wati', 'Wati')],
      does: t('berenang', 'goes swimming'), together: t('berenang bersama', 'go swimming together'), unit: t('hari', 'days') }
  ];
  var REPEAT_COLOURS = ['#e53935', '#43a047', '#fdd835'];
  function repeatsPicture(box, ctx, every) {
    var s = D.box(box, 250 * every.length, 170);
    D.describe(s, function (l) {
      return every.map(function (e, i) { return N.T(t('@w: setiap @e @u', '@w: every @e @u', { w: ctx.what[i], e: e, u: ctx.unit }), l); }).join('; ');
    });
    every.forEach(function (e, i) {
      var x = 125 + 250 * i;
      D.svg('rect', { x: x - 110, y: 10, width: 220, height: 150, rx: 18, fill: '#f4f7fb', stroke: '#9ab', 'stroke-width': 3 }, s);
      D.icon(s, REPEAT_COLOURS[i], x, 60, 30);
      D.text(s, x, 125, N.T(t('@e @u', '@e @u', { e: e, u: ctx.unit })), { 'font-size': 32, 'font-weight': 'bold' });
    });
  }
  function clockText(minutes) {
    var h = Math.floor(minutes / 60) % 12 || 12, m = minutes % 60;
    return { id: h + '.' + (m < 10 ? '0' : '') + m, en: h + ':' + (m < 10 ? '0' : '') + m };
  }

  N.define('MC5091', {
    title: t('Kapan Bertemu Lagi?', 'When Do They Meet Again?'),
    intro: t('Kejadian yang berulang terjadi bersama lagi pada kelipatan persekutuan terkecil (KPK) waktunya.', 'Repeating events happen together again at the lowest common multiple (LCM) of their times.'),
    make: function (R) {
      // Easy: one time a multiple of the other or a small KPK; medium: KPK to 60; hard: three times, or the clock time.
      var ctx = R.pick(REPEATS), a, b, c = null, L;
      var three = R.level === 2 && R.chance(0.5), onClock = R.level === 2 && !three;
      if (onClock) ctx = R.pick(REPEATS.slice(0, 2));
      do {
        var pool = onClock ? [10, 15, 20, 25, 30, 40, 45] : R.at([2, 3, 4, 5, 6, 8, 10], [4, 5, 6, 8, 9, 10, 12, 15], [4, 6, 8, 9, 10, 12, 15, 18, 20]);
        a = R.pick(pool); b = R.pick(pool); c = three ? R.pick([2, 3, 4, 5, 6]) : null;
        L = N.lcm(a, b);
        if (c) L = N.lcm(L, c);
      } while (a >= b || (c && (c === a || c === b || a % c === 0 && b % c === 0)) || L > R.at(30, 60, 180) || L === a * b && R.level === 2 && !c || R.level === 1 && L === b);
      var every = (c ? [c, a, b] : [a, b]).sort(function (p, q) { return p - q; });
      var v = { a: every[0], b: every[1], c: every[2], L: L, u: ctx.unit, w0: ctx.what[0], w1: ctx.what[1], w2: ctx.what[2], d: ctx.does, g: ctx.together };
      var lists = every.map(function (e) { return multiplesUpTo(e, L).join(', '); });
      var big = Math.max.apply(null, every), rest = every.filter(function (e) { return e !== big; });
      var listSteps = L / Math.min.apply(null, every) <= 12 ? every.map(function (e, i) { return t('Kelipatan @e: @l', 'Multiples of @e: @l', { e: e, l: lists[i] }); })
        : [t('Kelipatan @e: @l', 'Multiples of @e: @l', { e: big, l: multiplesUpTo(big, L).join(', ') }),
          t('@L adalah kelipatan pertama yang habis dibagi @r.', '@L is the first of them that can be divided exactly by @r.', { L: L, r: t(rest.join(' dan '), rest.join(' and ')) })];
      var traps = [], seen = {};
      function trap(at, why, hint) { if (at !== L && !seen[at]) { seen[at] = true; traps.push({ at: at, why: why, hint: hint }); } }
      var product = every.reduce(function (x, y) { return x * y; }, 1), sum = every.reduce(function (x, y) { return x + y; }, 0);
      if (!onClock) {
        trap(product, t('Itu memang waktu mereka bersama, tetapi bukan yang pertama. Ada kelipatan persekutuan yang lebih kecil.', 'They do meet then, but not for the first time. There is a smaller common multiple.'),
          t('Tulis kelipatan setiap bilangan dan cari yang sama paling kecil.', 'List the multiples of each number and find the smallest one they share.'));
        trap(sum, t('Kamu menjumlahkan waktunya. Cari kelipatan yang sama.', 'You added the times. Look for a multiple they share.'), t('Kelipatan @a: @a, $2 \\times @a$, $3 \\times @a$, …', 'Multiples of @a: @a, $2 \\times @a$, $3 \\times @a$, …', v));
        trap(Math.max.apply(null, every), t('Pada saat itu hanya satu yang terjadi. Cari waktu yang merupakan kelipatan semua bilangan.', 'At that time only one of them happens. Find a time that is a multiple of every number.'), null);
        var g = every.reduce(function (x, y) { return N.gcd(x, y); });
        if (g > 1) trap(g, t('Itu FPB. Untuk bertemu lagi dicari kelipatan persekutuan, yaitu KPK.', 'That is the greatest common factor. Meeting again needs a common multiple: the lowest common multiple.'), null);
      }
      var solution = [t('KPK dari ' + (c ? '@a, @b, dan @c' : '@a dan @b') + ' adalah bilangan terkecil yang ada di semua daftar kelipatan.', 'The lowest common multiple of ' + (c ? '@a, @b and @c' : '@a and @b') + ' is the smallest number in every list of multiples.', v)].concat(listSteps);
      var explain = t('KPK adalah kelipatan persekutuan terkecil. Setelah waktu itu semuanya terjadi bersama lagi, lalu berulang setiap KPK.', 'The lowest common multiple is the smallest multiple they share. After that time all happen together again, and then again every LCM.');
      if (onClock) {
        var start = 60 * R.int(6, 9) + R.pick([0, 0, 15, 30]), end = start + L;
        v.s = clockText(start); v.e = clockText(end);
        return {
          text: t('@w0 @d setiap @a menit dan @w1 setiap @b menit. Pada pukul @s keduanya @g. Pukul berapa keduanya @g lagi? Atur jamnya.', '@w0 @d every @a minutes and @w1 every @b minutes. At @s they @g. At what time do they @g again? Set the clock.', v),
          visual: function (box) { repeatsPicture(box, ctx, every); },
          input: { kind: 'clock', answer: clockText(end).en, step: 5 },
          hint: t('Cari dulu KPK dari @a dan @b, lalu tambahkan menitnya pada pukul @s.', 'First find the LCM of @a and @b, then add that many minutes to @s.', v),
          solution: solution.concat([t('KPK = @L menit. Pukul @s + @L menit = pukul @e.', 'LCM = @L minutes. @s + @L minutes = @e.', v)]),
          explain: explain
        };
      }
      return {
        text: c ? t('@w0 @d setiap @a @u, @w1 setiap @b @u, dan @w2 setiap @c @u. Baru saja ketiganya @g. Setelah berapa @u ketiganya @g lagi?', '@w0 @d every @a @u, @w1 every @b @u and @w2 every @c @u. They have just done so together. After how many @u do all three @g again?', v)
          : t('@w0 @d setiap @a @u dan @w1 setiap @b @u. Baru saja keduanya @g. Setelah berapa @u keduanya @g lagi?', '@w0 @d every @a @u and @w1 every @b @u. They have just done so together. After how many @u do they @g again?', v),
        visual: function (box) { repeatsPicture(box, ctx, every); },
        input: { kind: 'number', answer: L, unit: ctx.unit, traps: traps },
        hint: t('Tulis kelipatan setiap bilangan, lalu cari bilangan terkecil yang ada di semua daftar.', 'List the multiples of each number, then find the smallest number that is in every list.'),
        solution: solution.concat([c ? t('Jadi ketiganya @g lagi setelah @L @u.', 'So all three @g again after @L @u.', v) : t('Jadi keduanya @g lagi setelah @L @u.', 'So they @g again after @L @u.', v)]),
        explain: explain
      };
    }
  });

  var SHARES = [[t('permen', 'sweets'), t('cokelat', 'chocolates'), t('biskuit', 'biscuits')], [t('pensil', 'pencils'), t('buku tulis', 'exercise books'), t('penghapus', 'erasers')],
    [t('jeruk', 'oranges'), t('salak', 'snake fruits'), t('apel', 'apples')], [t('kelereng merah', 'red marbles'), t('kelereng biru', 'blue marbles'), t('kelereng hijau', 'green marbles')]];
  var SHARE_COLOURS = ['#e53935', '#1e88e5', '#43a047'];
  N.define('MC5092', {
    title: t('Dibagi Sama Banyak ke Kantong', 'Shared Equally into Bags'),
    intro: t('Banyak kantong paling banyak adalah faktor persekutuan terbesar (FPB) dari banyak benda.', 'The greatest number of bags is the greatest common factor (GCF) of the numbers of things.'),
    make: function (R) {
      // Easy: numbers to 30; medium: to 60, also how many go into each bag; hard: to 120 and three kinds.
      var items = R.pick(SHARES), three = R.level === 2 && R.chance(0.4), g, nums;
      do {
        g = R.int(R.at(2, 3, 4), R.at(6, 12, 24));
        var parts = [R.int(1, R.at(5, 6, 8)), R.int(1, R.at(5, 6, 8)), R.int(1, 6)].slice(0, three ? 3 : 2);
        nums = parts.map(function (p) { return p * g; });
        var real = nums.reduce(function (x, y) { return N.gcd(x, y); });
      } while (real !== g || nums[0] === nums[1] || nums.some(function (n) { return n > R.at(30, 60, 120) || n === g; }) || three && (nums[2] === nums[0] || nums[2] === nums[1]));
      var perBag = R.level > 0 && R.chance(0.4), ask = R.int(0, nums.length - 1);
      var v = { a: nums[0], b: nums[1], c: nums[2], x: items[0], y: items[1], z: items[2], g: g, k: nums[ask] / g, n: nums[ask], w: items[ask] };
      var have = three ? t('@a @x, @b @y, dan @c @z', '@a @x, @b @y and @c @z', v) : t('@a @x dan @b @y', '@a @x and @b @y', v);
      // The text's own values: the list of things names v, which must not name itself (the task is copied as JSON).
      var tv = { h: have, w: v.w };
      var traps = [], seen = {};
      function trap(at, why, hint) { if (at !== (perBag ? v.k : g) && !seen[at] && at > 0) { seen[at] = true; traps.push({ at: at, why: why, hint: hint }); } }
      if (perBag) {
        trap(g, t('Itu banyak kantongnya. Soalnya menanyakan isi setiap kantong.', 'That is the number of bags. The question asks what goes into each bag.'), t('Bagi @n @w dengan @g kantong.', 'Divide the @n @w by the @g bags.', v));
      } else {
        var L = nums.reduce(function (x, y) { return N.lcm(x, y); });
        trap(L, t('Itu KPK. Untuk membagi sama banyak dicari faktor persekutuan, yaitu FPB.', 'That is the lowest common multiple. Sharing equally needs a common factor: the greatest common factor.'),
          t('Cari bilangan terbesar yang dapat membagi habis semua bilangan.', 'Find the biggest number that divides every number exactly.'));
        trap(Math.min.apply(null, nums), t('Dengan kantong sebanyak itu, @x atau @y tidak terbagi sama banyak.', 'With that many bags the things cannot all be shared equally.', v),
          t('Banyak kantong harus membagi habis semua bilangan.', 'The number of bags must divide every number exactly.'));
        factorsOf(g).filter(function (f) { return f > 1 && f < g; }).slice(-1).forEach(function (f) {
          trap(f, t('@f memang faktor persekutuan, tetapi bukan yang terbesar: kantongnya bisa lebih banyak.', '@f is a common factor, but not the greatest one: there can be more bags.', { f: f }), null);
        });
      }
      var factorSteps = nums.map(function (n) { return t('Faktor @n: @l', 'Factors of @n: @l', { n: n, l: factorsOf(n).join(', ') }); });
      var solution = factorSteps.concat([t('Faktor persekutuan terbesar: @g. Jadi paling banyak @g kantong.', 'The greatest common factor is @g, so there can be at most @g bags.', v)]);
      if (perBag) solution.push(t('Setiap kantong berisi $@n : @g = @k$ @w.', 'Each bag holds $@n \\div @g = @k$ @w.', v));
      return {
        text: perBag ? t('Ibu mempunyai @h. Semuanya dimasukkan ke dalam kantong sebanyak mungkin sehingga isi setiap kantong sama dan tidak ada yang tersisa. Berapa @w di setiap kantong?', 'Mother has @h. She puts them all into as many bags as she can, so that every bag holds the same and nothing is left over. How many @w go into each bag?', tv)
          : t('Ibu mempunyai @h. Semuanya dimasukkan ke dalam kantong sehingga isi setiap kantong sama dan tidak ada yang tersisa. Berapa kantong paling banyak yang dapat dibuat?', 'Mother has @h. She puts them all into bags so that every bag holds the same and nothing is left over. What is the greatest number of bags she can fill?', tv),
        visual: R.level === 0 ? function (box) {
          var s = D.box(box, 640, 70 * nums.length + 20);
          D.describe(s, have);
          nums.forEach(function (n, r) {
            for (var i = 0; i < n; i++) D.icon(s, SHARE_COLOURS[r], 24 + i * 19 + Math.floor(i / 5) * 6, 40 + r * 70, 9);
          });
        } : null,
        input: { kind: 'number', answer: perBag ? v.k : g, unit: perBag ? items[ask] : t('kantong', 'bags'), traps: traps },
        hint: perBag ? t('Cari dulu banyak kantongnya (FPB), lalu bagi @n dengan banyak kantong.', 'First find the number of bags (the GCF), then divide @n by it.', v)
          : t('Banyak kantong harus membagi habis setiap bilangan. Cari faktor persekutuan yang terbesar.', 'The number of bags must divide every number exactly. Find the greatest common factor.'),
        solution: solution,
        explain: t('FPB adalah faktor persekutuan terbesar: bilangan terbesar yang membagi habis semua bilangan. Dengan FPB sebagai banyak kantong, setiap kantong berisi sama banyak.', 'The greatest common factor is the biggest number that divides all the numbers exactly. With that many bags, every bag holds the same.')
      };
    }
  });

  // ---------- subtracting fractions, dividing a fraction by a whole number ----------

  // w a/b as TeX ("2\frac{1}{4}", or just the fraction when w is 0).
  function mixedTex(w, a, b) { return (w ? w : '') + frac(a, b); }
  N.define('MC5014', {
    title: t('Mengurangkan Pecahan', 'Subtracting Fractions'),
    intro: t('Samakan dulu penyebutnya, lalu kurangkan pembilangnya saja.', 'First make the denominators the same, then subtract only the numerators.'),
    make: function (R) {
      // Easy: the same denominator; medium: different denominators; hard: mixed numbers, borrowing a whole.
      var b, d, a, c, w1 = 0, w2 = 0;
      if (R.level === 0) {
        b = d = R.int(3, 12); a = R.int(2, b - 1); c = R.int(1, a - 1);
      } else {
        do {
          b = R.pick([2, 3, 4, 5, 6, 8, 10, 12]); d = R.pick([2, 3, 4, 5, 6, 8, 9, 10, 12]);
          a = R.int(1, b - 1); c = R.int(1, d - 1);
        } while (b === d || N.gcd(a, b) > 1 || N.gcd(c, d) > 1 || N.lcm(b, d) > R.at(12, 30, 36) || R.level === 1 && (a * d <= c * b || N.lcm(b, d) === b * d && b * d > 24));
        if (R.level === 2) { w1 = R.int(2, 6); w2 = R.int(1, w1 - 1); }
      }
      var L = N.lcm(b, d), A = a * L / b, C = c * L / d, P = w1 * L + A, Q = w2 * L + C, diff = P - Q;
      var v = { a: a, b: b, c: c, d: d, L: L, A: A, C: C, P: P, Q: Q, D: diff, w1: w1, w2: w2 };
      var lhs = mixedTex(w1, '@a', '@b') + ' - ' + mixedTex(w2, '@c', '@d');
      var traps = [];
      if (b !== d && a > c && b > d) traps.push({ at: (a - c) + '/' + (b - d),
        why: t('Kamu mengurangkan pembilang dan juga penyebutnya. Penyebut tidak ikut dikurangkan.', 'You subtracted the numerators and the denominators too. Denominators are not subtracted.'),
        hint: t('Samakan penyebutnya dengan KPK (@L), lalu kurangkan pembilangnya saja.', 'Make the denominators the same with the LCM (@L), then subtract only the numerators.', v) });
      if (b === d) traps.push({ at: (a - c) + '/0',
        why: t('Penyebutnya tetap @b: yang dikurangkan hanya pembilangnya.', 'The denominator stays @b: only the numerators are subtracted.', v),
        hint: t('Penyebut menyebut ukuran bagian; ukurannya tidak berubah.', 'The denominator tells the size of the parts; that size does not change.') });
      traps.push({ at: (P + Q) + '/' + L,
        why: t('Kamu menjumlahkan, padahal soal ini pengurangan.', 'You added, but this one is a subtraction.'),
        hint: t('Kurangkan pembilangnya: hasilnya lebih kecil daripada bilangan pertama.', 'Subtract the numerators: the result is smaller than the first number.') });
      if (w1 && A < C) traps.push({ at: ((w1 - w2) * L + C - A) + '/' + L,
        why: t('Kamu mengurangkan pecahan yang kecil dari yang besar. $' + frac('@A', '@L') + '$ kurang dari $' + frac('@C', '@L') + '$, jadi pinjam 1 dari bilangan bulatnya.', 'You took the smaller fraction from the bigger one. $' + frac('@A', '@L') + '$ is less than $' + frac('@C', '@L') + '$, so borrow 1 from the whole number.', v),
        hint: t('Ubah kedua bilangan menjadi pecahan biasa, lalu kurangkan.', 'Change both numbers into improper fractions, then subtract.') });
      var steps = [];
      if (w1) steps.push(t('Ubah ke pecahan biasa: $' + mixedTex(w1, '@a', '@b') + ' = ' + frac(w1 * b + a, b) + ',\\quad ' + mixedTex(w2, '@c', '@d') + ' = ' + frac(w2 * d + c, d) + '$',
        'As improper fractions: $' + mixedTex(w1, '@a', '@b') + ' = ' + frac(w1 * b + a, b) + ',\\quad ' + mixedTex(w2, '@c', '@d') + ' = ' + frac(w2 * d + c, d) + '$', v));
      if (b !== d) steps.push(t('KPK dari @b dan @d adalah @L: $' + frac(w1 * b + a, b) + ' = ' + frac('@P', '@L') + ',\\quad ' + frac(w2 * d + c, d) + ' = ' + frac('@Q', '@L') + '$',
        'The LCM of @b and @d is @L: $' + frac(w1 * b + a, b) + ' = ' + frac('@P', '@L') + ',\\quad ' + frac(w2 * d + c, d) + ' = ' + frac('@Q', '@L') + '$', v));
      steps.push(t('$' + frac('@P', '@L') + ' - ' + frac('@Q', '@L') + ' = ' + frac('@D', '@L') + (N.gcd(diff, L) > 1 || diff > L ? ' = ' + reduced(diff, L) : '') + '$',
        '$' + frac('@P', '@L') + ' - ' + frac('@Q', '@L') + ' = ' + frac('@D', '@L') + (N.gcd(diff, L) > 1 || diff > L ? ' = ' + reduced(diff, L) : '') + '$', v));
      return {
        text: t('$' + lhs + ' = ?$', '$' + lhs + ' = ?$', v),
        visual: R.level === 0 ? function (box) { strips(box, [{ parts: b, fill: [[0, a - c, '#1e88e5'], [a - c, a, '#fb8c00']] }]); }
          : R.level === 1 ? function (box) { strips(box, [{ parts: b, fill: [[0, a, '#1e88e5']] }, { parts: d, fill: [[0, c, '#fb8c00']] }]); } : null,
        input: { kind: 'fraction', answer: [diff, L], mixed: R.level === 2, traps: traps },
        hint: b === d ? t('Penyebutnya sama (@b). Berapa $@a - @c$?', 'The denominators are the same (@b). What is $@a - @c$?', v)
          : w1 ? t('Ubah pecahan campuran menjadi pecahan biasa dan samakan penyebutnya menjadi @L.', 'Change the mixed numbers into improper fractions and make both denominators @L.', v)
            : t('KPK dari @b dan @d adalah @L. Ubah kedua pecahan menjadi berpenyebut @L.', 'The LCM of @b and @d is @L. Change both fractions to have denominator @L.', v),
        solution: steps,
        explain: [R.level === 0 ? t('Pada gambar, bagian oranye diambil dan bagian biru tersisa. Pecahan berpenyebut sama menghitung bagian yang sama besar.', 'In the picture the orange parts are taken away and the blue parts are left. Fractions with the same denominator count parts of the same size.')
          : t('Pecahan hanya dapat dikurangkan jika bagiannya sama besar, yaitu jika penyebutnya sama.', 'Fractions can only be subtracted when their parts are the same size, that is, when their denominators are equal.'), FRACTION_EXPLAIN]
      };
    }
  });

  // A strip of b parts with a coloured and every part cut into k pieces: one share is one piece of each
  // coloured part. Whole strips come first for a mixed number.
  function shareStrips(box, w, a, b, k) {
    var rows = [];
    for (var i = 0; i < w; i++) rows.push(b);
    rows.push(a);
    var s = D.box(box, 920, rows.length * 80 + 10);
    D.describe(s, function (l) {
      return rows.map(function (c, r) {
        return N.T(t('Pita @r dibagi @n bagian sama besar, @k diwarnai; setiap bagian dibagi lagi menjadi @m potong', 'Strip @r cut into @n equal parts with @c coloured; each part cut again into @m pieces', { r: r + 1, n: b, k: c, c: c, m: k }), l);
      }).join('; ');
    });
    rows.forEach(function (c, r) {
      var pw = 900 / b, y = 10 + r * 80;
      for (var i = 0; i < b; i++) {
        D.svg('rect', { x: 10 + i * pw, y: y, width: pw, height: 64, fill: i < c ? '#42a5f5' : '#fff', stroke: '#334', 'stroke-width': 3 }, s);
        for (var j = 1; j < k; j++) D.svg('line', { x1: 10 + i * pw + j * pw / k, y1: y + 4, x2: 10 + i * pw + j * pw / k, y2: y + 60, stroke: '#334', 'stroke-width': 1.5, 'stroke-dasharray': '6 5' }, s);
      }
    });
  }
  var SHARE_STORIES = [
    [t('Ada $@f$ liter jus jeruk. Jus itu dituang sama banyak ke dalam @k gelas. Berapa liter jus di setiap gelas?', 'There is $@f$ litre of orange juice. It is poured equally into @k glasses. How many litres are in each glass?'), t('liter', 'litres')],
    [t('Seutas pita sepanjang $@f$ meter dipotong menjadi @k potong sama panjang. Berapa meter panjang setiap potong?', 'A ribbon $@f$ metre long is cut into @k equal pieces. How many metres long is each piece?'), t('meter', 'metres')],
    [t('Sisa $@f$ loyang kue dibagi rata kepada @k anak. Berapa loyang kue yang didapat setiap anak?', 'There are $@f$ tins of cake left, shared equally among @k children. How many tins does each child get?'), t('loyang', 'tins')]];
  N.define('MC5015', {
    title: t('Membagi Pecahan dengan Bilangan Asli', 'Dividing a Fraction by a Whole Number'),
    intro: t('Membagi dengan bilangan asli berarti memotong setiap bagian menjadi potongan yang lebih kecil: penyebutnya dikalikan.', 'Dividing by a whole number cuts every part into smaller pieces: the denominator is multiplied.'),
    make: function (R) {
      // Easy: the numerator shares out evenly; medium: any proper fraction; hard: mixed numbers and larger divisors.
      var b, k, a, w = 0;
      do {
        b = R.int(R.at(3, 2, 2), R.at(9, 10, 6)); k = R.int(2, R.at(4, 5, 6));
        a = R.level === 0 ? k * R.int(1, Math.max(1, Math.floor((b - 1) / k))) : R.int(1, b - 1);
      } while (a >= b || N.gcd(a, b) > 1);
      if (R.level === 2) w = R.int(1, 3);
      var top = w * b + a, den = b * k;
      var story = R.chance(R.at(0.5, 0.7, 0.7)) ? R.pick(SHARE_STORIES) : null;
      var f = mixedTex(w, a, b);
      var v = { f: f, k: k, a: a, b: b, t: top, n: den };
      var sign = function (l) { return l === 'en' ? '\\div' : ':'; };
      var bare = t('$' + f + ' : @k = ?$', '$' + f + ' \\div @k = ?$', v);
      var steps = [];
      if (w) steps.push(t('$' + f + ' = ' + frac('@t', '@b') + '$', '$' + f + ' = ' + frac('@t', '@b') + '$', v));
      steps.push(t('$' + frac('@t', '@b') + ' : @k = ' + frac('@t', '@b \\times @k') + ' = ' + frac('@t', '@n') + (N.gcd(top, den) > 1 ? ' = ' + reduced(top, den) : '') + '$',
        '$' + frac('@t', '@b') + ' \\div @k = ' + frac('@t', '@b \\times @k') + ' = ' + frac('@t', '@n') + (N.gcd(top, den) > 1 ? ' = ' + reduced(top, den) : '') + '$', v));
      if (story) steps.push(t('Setiap bagian: $' + reduced(top, den) + '$ @u.', 'Each share: $' + reduced(top, den) + '$ @u.', { u: story[1] }));
      var traps = [{ at: (top * k) + '/' + b,
        why: t('Kamu mengalikan. Membagi dengan @k membuat setiap bagian lebih kecil.', 'You multiplied. Dividing by @k makes each share smaller.', v),
        hint: t('Bagi setiap bagian menjadi @k potong: penyebutnya dikali @k.', 'Cut every part into @k pieces: the denominator is multiplied by @k.', v) }];
      if (b % k === 0) traps.push({ at: top + '/' + (b / k),
        why: t('Kamu membagi penyebutnya. Penyebut yang lebih kecil membuat bagiannya lebih besar.', 'You divided the denominator. A smaller denominator makes the parts bigger.'),
        hint: t('Bagi setiap bagian menjadi @k potong: penyebutnya dikali @k.', 'Cut every part into @k pieces: the denominator is multiplied by @k.', v) });
      if (top % k !== 0) traps.push({ at: top + '/' + (b + k),
        why: t('Kamu menambahkan @k pada penyebut. Penyebutnya dikalikan dengan @k.', 'You added @k to the denominator. The denominator is multiplied by @k.', v), hint: null });
      return {
        text: story ? [t(story[0].id, story[0].en, v), bare] : bare,
        visual: function (box) { shareStrips(box, w, a, b, k); },
        input: { kind: 'fraction', answer: [top, den], mixed: R.level === 2 && top > den, unit: story ? story[1] : undefined,
          traps: traps.filter(function (tr) { var q = tr.at.split('/').map(Number); return q[0] * den !== q[1] * top; }) },
        hint: t('Pada gambar, setiap bagian dipotong menjadi @k. Satu bagian hasil bagi adalah satu potong dari setiap bagian berwarna.', 'In the picture every part is cut into @k. One share is one piece of every coloured part.', v),
        solution: steps,
        explain: t('$\\frac{a}{b} : k = \\frac{a}{b \\times k}$. Membagi dengan @k sama dengan mengambil $\\frac{1}{@k}$ dari pecahan itu.', '$\\frac{a}{b} \\div k = \\frac{a}{b \\times k}$. Dividing by @k is the same as taking $\\frac{1}{@k}$ of the fraction.', v)
      };
    }
  });

  // ---------- which event is more likely ----------

  var LIKELY = [t('lebih mungkin', 'more likely'), t('sama mungkin', 'equally likely'), t('kurang mungkin', 'less likely')];
  // A spinner of equal sectors, each coloured by the index of its colour in MARBLE.
  function spinner(box, sectors, name) {
    var s = D.box(box, 340, 340), n = sectors.length, cx = 170, cy = 175, r = 150;
    D.describe(s, name);
    sectors.forEach(function (ci, i) {
      var a0 = -Math.PI / 2 + i * 2 * Math.PI / n, a1 = a0 + 2 * Math.PI / n;
      D.svg('path', { d: 'M' + cx + ' ' + cy + ' L' + (cx + r * Math.cos(a0)) + ' ' + (cy + r * Math.sin(a0)) + ' A' + r + ' ' + r + ' 0 0 1 ' +
        (cx + r * Math.cos(a1)) + ' ' + (cy + r * Math.sin(a1)) + ' Z', fill: MARBLE[ci][0], stroke: '#fff', 'stroke-width': 4 }, s);
    });
    D.svg('circle', { cx: cx, cy: cy, r: r, fill: 'none', stroke: '#334', 'stroke-width': 5 }, s);
    D.svg('path', { d: 'M' + cx + ' ' + (cy - 110) + ' L' + (cx + 12) + ' ' + cy + ' L' + cx + ' ' + (cy + 14) + ' L' + (cx - 12) + ' ' + cy + ' Z', fill: '#334', transform: 'rotate(35 ' + cx + ' ' + cy + ')' }, s);
    D.svg('circle', { cx: cx, cy: cy, r: 11, fill: '#fff', stroke: '#334', 'stroke-width': 3 }, s);
  }
  // A bag of marbles, counts by the index of the colour in MARBLE, labelled when it is one of two.
  function marbleBag(parent, counts, label) {
    var total = counts.reduce(function (x, y) { return x + y; }, 0), perRow = total > 15 ? 6 : 5;
    var s = D.box(parent, 400, 280, 'bag');
    D.describe(s, t(label ? 'Kantong @k berisi @l' : 'Kantong berisi @l', label ? 'Bag @k holding @l' : 'A bag holding @l', { k: label || '', l: function (l) {
      return counts.map(function (c, i) {
        if (!c) return null;
        var colour = N.T(MARBLE[i][1], l);
        return l === 'en' ? c + ' ' + colour + (c === 1 ? ' marble' : ' marbles') : c + ' kelereng ' + colour;
      }).filter(Boolean).join(l === 'en' ? ' and ' : ' dan ');
    } }));
    D.svg('path', { d: 'M60 50 Q15 270 200 270 Q385 270 340 50 Z', fill: '#d7ccc8', stroke: '#6d4c41', 'stroke-width': 5 }, s);
    D.svg('path', { d: 'M60 50 Q200 22 340 50', fill: 'none', stroke: '#6d4c41', 'stroke-width': 8 }, s);
    if (label) D.text(s, 30, 40, label, { 'font-size': 38, 'font-weight': 'bold', fill: '#4e342e' });
    var k = 0, gap = perRow === 6 ? 42 : 50;
    counts.forEach(function (c, ci) {
      for (var j = 0; j < c; j++, k++) D.icon(s, MARBLE[ci][0], 200 - (perRow - 1) * gap / 2 + (k % perRow) * gap, 238 - Math.floor(k / perRow) * 44, 19);
    });
    return s;
  }
  function countsText(counts) {
    return function (l) {
      return counts.map(function (c, i) { return c ? N.fmt(c, l) + ' ' + N.T(MARBLE[i][1], l) : null; })
        .filter(Boolean).join(', ');
    };
  }
  N.define('MC5072', {
    title: t('Mana yang Lebih Mungkin?', 'Which Is More Likely?'),
    intro: t('Semakin besar bagian suatu warna dari semuanya, semakin mungkin warna itu terjadi.', 'The bigger the share of a colour out of all, the more likely that colour comes up.'),
    make: function (R) {
      // Easy: two colours on a spinner or in a bag; medium: three colours, also equally likely; hard: two bags
      // of different sizes, compared by their shares.
      var colours = R.shuffle([0, 1, 2, 3]), x = colours[0], y = colours[1];
      var explain = t('Peluang suatu warna adalah banyak bagiannya dibagi banyak semuanya. Bandingkan pecahannya, bukan hanya banyaknya.', 'The chance of a colour is the number of its parts divided by the number of all parts. Compare the fractions, not only the counts.');
      if (R.level === 2 && R.chance(0.7)) {
        var ta, tb, ra, rb;
        do { ta = R.int(4, 10); tb = R.int(4, 12); ra = R.int(1, ta - 1); rb = R.int(1, tb - 1); }
        while (ta === tb || (ra - rb) * (ra * tb - rb * ta) > 0 && R.chance(0.6) || ra === rb && ra * tb !== rb * ta && R.chance(0.5));
        var bagA = [0, 0, 0, 0], bagB = [0, 0, 0, 0];
        bagA[x] = ra; bagA[y] = ta - ra; bagB[x] = rb; bagB[y] = tb - rb;
        var cmp = ra * tb - rb * ta, ans = cmp > 0 ? 0 : cmp === 0 ? 1 : 2, byCount = ra > rb ? 0 : ra === rb ? 1 : 2;
        var n2 = N.lcm(ta, tb), v2 = { c: MARBLE[x][1], a: ra, b: rb, ta: ta, tb: tb, A: ra * n2 / ta, B: rb * n2 / tb, n: n2, w: LIKELY[ans] };
        return {
          key: JSON.stringify([bagA, bagB]),
          text: t('Satu kelereng diambil tanpa melihat. Terambilnya kelereng @c dari kantong A dibandingkan dari kantong B adalah …', 'One marble is taken without looking. Getting a @c marble from bag A, compared with getting one from bag B, is …', v2),
          visual: function (box) { var wrap = D.el('div', '', box); wrap.style.display = 'flex'; wrap.style.gap = '1.5rem'; wrap.style.justifyContent = 'center'; marbleBag(wrap, bagA, 'A'); marbleBag(wrap, bagB, 'B'); },
          input: { kind: 'choice', answer: ans, options: LIKELY,
            mistake: function (i) {
              if (i === byCount) return mistake(t('Kamu membandingkan banyaknya saja, padahal isi kedua kantong tidak sama banyak.', 'You compared only the counts, but the bags do not hold the same number of marbles.'),
                t('Bandingkan bagiannya: $' + frac('@a', '@ta') + ' = ' + frac('@A', '@n') + '$ dan $' + frac('@b', '@tb') + ' = ' + frac('@B', '@n') + '$.', 'Compare the shares: $' + frac('@a', '@ta') + ' = ' + frac('@A', '@n') + '$ and $' + frac('@b', '@tb') + ' = ' + frac('@B', '@n') + '$.', v2));
              return mistake(t('Bandingkan lagi bagian kelereng @c di setiap kantong.', 'Compare again the share of @c marbles in each bag.', v2), null);
            } },
          hint: t('Di kantong A, @a dari @ta kelereng berwarna @c; di kantong B, @b dari @tb. Bandingkan kedua pecahan itu.', 'In bag A, @a of the @ta marbles are @c; in bag B, @b of the @tb. Compare the two fractions.', v2),
          solution: [t('Kantong A: $' + frac('@a', '@ta') + ' = ' + frac('@A', '@n') + '$. Kantong B: $' + frac('@b', '@tb') + ' = ' + frac('@B', '@n') + '$.', 'Bag A: $' + frac('@a', '@ta') + ' = ' + frac('@A', '@n') + '$. Bag B: $' + frac('@b', '@tb') + ' = ' + frac('@B', '@n') + '$.', v2),
            t('Jadi terambilnya kelereng @c dari kantong A @w daripada dari kantong B.', 'So getting @c from bag A is @w than from bag B.', v2)].map(function (s, i) {
            return i === 1 && ans === 1 ? t('Jadi terambilnya kelereng @c dari kedua kantong sama mungkin.', 'So getting @c from either bag is equally likely.', v2) : s; }),
          explain: explain
        };
      }
      // One spinner or one bag; the question compares two of its colours.
      var kinds = R.at(2, 3, 4), parts = R.at(R.pick([6, 8]), R.pick([6, 8, 10]), R.pick([10, 12])), counts = [0, 0, 0, 0], list = [];
      var onSpinner = R.chance(0.5);
      do {
        counts = [0, 0, 0, 0];
        for (var i = 0; i < kinds; i++) counts[colours[i]] = 1;
        for (var j = kinds; j < parts; j++) counts[colours[R.int(0, kinds - 1)]]++;
      } while (R.level === 0 && Math.abs(counts[x] - counts[y]) < 2 || R.level > 0 && counts[x] !== counts[y] && R.chance(0.25));
      var sectors = [];
      counts.forEach(function (c, ci) { for (var k = 0; k < c; k++) sectors.push(ci); });
      // Easy spinners keep each colour together; harder ones spread the colours round the dial.
      if (R.level > 0) sectors = R.shuffle(sectors);
      var sign = counts[x] > counts[y] ? 0 : counts[x] === counts[y] ? 1 : 2;
      var v = { c: MARBLE[x][1], d: MARBLE[y][1], a: counts[x], b: counts[y], n: parts, w: LIKELY[sign], l: countsText(counts) };
      var what = onSpinner ? t('bagian', 'sectors') : t('kelereng', 'marbles');
      v.s = what;
      return {
        key: JSON.stringify([onSpinner, sectors, x, y]),
        text: onSpinner ? t('Jarum diputar sekali. Berhenti di warna @c dibandingkan berhenti di warna @d adalah …', 'The pointer is spun once. Stopping on @c, compared with stopping on @d, is …', v)
          : t('Satu kelereng diambil tanpa melihat. Terambilnya kelereng @c dibandingkan terambilnya kelereng @d adalah …', 'One marble is taken without looking. Getting a @c marble, compared with getting a @d one, is …', v),
        visual: function (box) {
          if (onSpinner) spinner(box, sectors, t('Spinner dengan @n bagian sama besar: @l', 'A spinner with @n equal sectors: @l', v));
          else marbleBag(box, counts, null);
        },
        input: { kind: 'choice', answer: sign, options: LIKELY,
          mistake: function (i) {
            if (i === 1) return mistake(t('Banyaknya tidak sama: @c ada @a, @d ada @b.', 'They are not the same: @a @c, @b @d.', v), t('Hitung setiap warna sekali lagi.', 'Count each colour again.'));
            if (sign === 1) return mistake(t('Banyak @c dan @d sama, jadi keduanya sama mungkin.', '@c and @d have the same count, so they are equally likely.', v), null);
            return mistake(t('Terbalik: @c ada @a dan @d ada @b.', 'The wrong way round: @a @c and @b @d.', v), t('Warna yang lebih banyak lebih mungkin terjadi.', 'The colour with more is more likely.'));
          } },
        hint: onSpinner ? t('Hitung bagian berwarna @c dan bagian berwarna @d.', 'Count the @c sectors and the @d sectors.', v) : t('Hitung kelereng @c dan kelereng @d di dalam kantong.', 'Count the @c marbles and the @d marbles in the bag.', v),
        solution: [t('@c: @a dari @n @s; @d: @b dari @n @s.', '@c: @a of the @n @s; @d: @b of the @n @s.', v),
          sign === 1 ? t('Banyaknya sama, jadi @c dan @d sama mungkin.', 'The counts are the same, so @c and @d are equally likely.', v)
            : t('Jadi @c @w daripada @d.', 'So @c is @w than @d.', v)],
        explain: explain
      };
    }
  });

  // ---------- harder levels of MC5041 and MC5071 ----------

  // A cuboid measured in centimetres, drawn to scale, each edge labelled with its length or "?".
  function cuboidPicture(box, p, l, h, missing) {
    var k = Math.min(260 / (p + l * 0.5), 170 / (h + l * 0.35)), W = p * k, Hh = h * k, dx = l * k * 0.5, dy = l * k * 0.35;
    var x0 = 110, y0 = 20 + dy, s = D.box(box, W + dx + 210, Hh + dy + 80);
    var label = function (i, v) { return missing === i ? '?' : v + ' cm'; };
    D.describe(s, t('Balok: panjang @a, lebar @b, tinggi @c', 'A cuboid: length @a, width @b, height @c', { a: label(0, p), b: label(1, l), c: label(2, h) }));
    D.svg('path', { d: 'M' + x0 + ' ' + y0 + ' l' + dx + ' ' + -dy + ' h' + W + ' l' + -dx + ' ' + dy + 'Z', fill: '#ffe0b2', stroke: '#6d4c41', 'stroke-width': 3 }, s);
    D.svg('path', { d: 'M' + (x0 + W) + ' ' + y0 + ' l' + dx + ' ' + -dy + ' v' + Hh + ' l' + -dx + ' ' + dy + 'Z', fill: '#fb8c00', stroke: '#6d4c41', 'stroke-width': 3 }, s);
    D.svg('rect', { x: x0, y: y0, width: W, height: Hh, fill: '#ffb74d', stroke: '#6d4c41', 'stroke-width': 3 }, s);
    var style = function (i) { return { 'font-size': 28, 'font-weight': 'bold', fill: missing === i ? '#c0392b' : '#1d2733' }; };
    D.text(s, x0 + W / 2, y0 + Hh + 30, label(0, p), style(0));
    var side = style(1);
    side['text-anchor'] = 'start';
    D.text(s, x0 + W + dx / 2 + 10, y0 + Hh - dy / 2 + 14, label(1, l), side);
    var left = style(2);
    left['text-anchor'] = 'end';
    D.text(s, x0 - 10, y0 + Hh / 2, label(2, h), left);
  }
  function cuboidInCm(R) {
    var top = R.at(10, 10, 25), p = R.int(R.at(3, 3, 6), top), l = R.int(R.at(2, 2, 4), Math.min(p, R.at(8, 8, 20))), h = R.int(R.at(2, 2, 4), R.at(8, 8, 20));
    var V = p * l * h, missing = R.level === 2 && R.chance(0.5) ? R.int(0, 2) : -1;
    var v = { p: p, l: l, h: h, v: V, a: p * l };
    var explain = t('Volume balok = panjang × lebar × tinggi. Jika volume dan dua rusuk diketahui, rusuk ketiga = volume : (hasil kali kedua rusuk itu).', 'Volume of a cuboid = length × width × height. When the volume and two edges are known, the third edge = volume ÷ (the product of those two edges).');
    if (missing < 0) {
      var traps = [], seen = {};
      [[p + l + h, t('Kamu menjumlahkan rusuknya. Volume didapat dengan mengalikannya.', 'You added the edges. The volume comes from multiplying them.'), t('$V = p \\times l \\times t$', '$V = l \\times w \\times h$')],
        [p * l, t('Itu luas alasnya saja. Kalikan juga dengan tingginya.', 'That is only the area of the base. Multiply by the height too.'), t('Alas: $@p \\times @l$; lalu kali @h.', 'Base: $@p \\times @l$; then times @h.', v)],
        [2 * (p * l + l * h + p * h), t('Itu luas permukaannya. Volume adalah isi balok.', 'That is the surface area. The volume is what the cuboid holds.'), t('$V = p \\times l \\times t$', '$V = l \\times w \\times h$')]].forEach(function (x) {
        if (x[0] !== V && !seen[x[0]]) { seen[x[0]] = true; traps.push({ at: x[0], why: x[1], hint: x[2] }); }
      });
      return {
        text: t('Sebuah balok panjangnya @p cm, lebarnya @l cm, dan tingginya @h cm. Berapa cm³ volumenya?', 'A cuboid is @p cm long, @l cm wide and @h cm high. What is its volume in cm³?', v),
        visual: function (box) { cuboidPicture(box, p, l, h, -1); },
        input: { kind: 'number', answer: V, unit: t('cm³', 'cm³'), traps: traps },
        hint: t('Kalikan panjang, lebar, dan tinggi: $@p \\times @l \\times @h$.', 'Multiply the length, width and height: $@p \\times @l \\times @h$.', v),
        solution: [t('$V = p \\times l \\times t$', '$V = l \\times w \\times h$'), t('$V = @p \\times @l \\times @h = @a \\times @h = @v$ cm³', '$V = @p \\times @l \\times @h = @a \\times @h = @v$ cm³', v)],
        explain: explain
      };
    }
    var edges = [p, l, h], known = [0, 1, 2].filter(function (i) { return i !== missing; }), x = edges[known[0]], y = edges[known[1]];
    var m = { v: V, x: x, y: y, a: x * y, m: edges[missing], p: p, l: l, h: h };
    var texts = [t('Volume sebuah balok @v cm³. Lebarnya @l cm dan tingginya @h cm. Berapa cm panjangnya?', 'A cuboid has a volume of @v cm³. It is @l cm wide and @h cm high. How many cm long is it?', m),
      t('Volume sebuah balok @v cm³. Panjangnya @p cm dan tingginya @h cm. Berapa cm lebarnya?', 'A cuboid has a volume of @v cm³. It is @p cm long and @h cm high. How many cm wide is it?', m),
      t('Volume sebuah balok @v cm³. Panjangnya @p cm dan lebarnya @l cm. Berapa cm tingginya?', 'A cuboid has a volume of @v cm³. It is @p cm long and @l cm wide. How many cm high is it?', m)];
    var mtraps = [{ at: x * y, why: t('Itu hasil kali kedua rusuk yang diketahui. Volume masih harus dibagi dengan bilangan itu.', 'That is the product of the two known edges. The volume still has to be divided by it.'), hint: t('$@v : @a$', '$@v \\div @a$', m) }];
    if (V % x === 0 && V / x !== edges[missing]) mtraps.push({ at: V / x, why: t('Kamu baru membagi dengan satu rusuk. Bagi juga dengan @y.', 'You divided by one edge only. Divide by @y too.', m), hint: null });
    if (V - x * y > 0) mtraps.push({ at: V - x * y, why: t('Kamu mengurangkan. Rusuk yang hilang didapat dengan membagi.', 'You subtracted. The missing edge comes from dividing.'), hint: t('$@v : (@x \\times @y)$', '$@v \\div (@x \\times @y)$', m) });
    return {
      text: texts[missing],
      visual: function (box) { cuboidPicture(box, p, l, h, missing); },
      input: { kind: 'number', answer: edges[missing], unit: t('cm', 'cm'), traps: mtraps },
      hint: t('Volume = hasil kali ketiga rusuk. Kalikan dulu kedua rusuk yang diketahui, lalu bagi volumenya dengan hasil itu.', 'Volume = the product of the three edges. Multiply the two known edges first, then divide the volume by that.'),
      solution: [t('$@x \\times @y = @a$', '$@x \\times @y = @a$', m), t('$@v : @a = @m$ cm', '$@v \\div @a = @m$ cm', m)],
      explain: explain
    };
  }

  // Bags to draw from, each with its own button; the marbles taken are shown in one row below.
  function bagsExperiment(box, bags) {
    var wrap = D.el('div', 'experiment', box), row = D.el('div', '', wrap), buttons = D.el('div', '', wrap), draws = [];
    [row, buttons].forEach(function (e) { e.style.display = 'flex'; e.style.gap = '1.5rem'; e.style.justifyContent = 'center'; });
    var outS = D.box(wrap, 640, 70);
    function show() {
      outS.innerHTML = '';
      D.describe(outS, draws.length ? t('Kelereng yang sudah diambil: @l', 'Marbles taken so far: @l', { l: function (l) {
        return draws.map(function (d) { return (d.from ? d.from + ' ' : '') + N.T(MARBLE[d.c][1], l); }).join(', ');
      } }) : t('Belum ada kelereng yang diambil', 'No marble taken yet'));
      draws.forEach(function (d, i) {
        D.icon(outS, MARBLE[d.c][0], 30 + i * 50, 40, 20);
        if (d.from) D.text(outS, 30 + i * 50, 12, d.from, { 'font-size': 18, 'font-weight': 'bold' });
      });
    }
    bags.forEach(function (b) {
      marbleBag(row, b.counts, b.label);
      var btn = D.el('button', '', buttons, N.T(b.label ? t('Ambil dari kantong @k', 'Take from bag @k', { k: b.label }) : t('Ambil satu kelereng', 'Take a marble')));
      btn.type = 'button';
      btn.addEventListener('click', function () {
        var all = [];
        b.counts.forEach(function (c, ci) { for (var k = 0; k < c; k++) all.push(ci); });
        draws.push({ c: all[Math.floor(Math.random() * all.length)], from: b.label });
        if (draws.length > 12) draws.shift();
        show();
      });
    });
    show();
  }
  // MC5071 at the hard level: a bag of three or four colours and a question about two of them, or two bags
  // to compare.
  function hardMarbles(R) {
    var cs = R.shuffle([0, 1, 2, 3]), x = cs[0], y = cs[1];
    if (R.chance(0.5)) {
      var ta, tb, ra, rb;
      do { ta = R.int(5, 10); tb = R.int(5, 12); ra = R.int(1, ta - 2); rb = R.int(1, tb - 2); }
      while (ta === tb || ra * tb === rb * ta && R.chance(0.6) || (ra - rb) * (ra * tb - rb * ta) > 0 && R.chance(0.5));
      var bagA = [0, 0, 0, 0], bagB = [0, 0, 0, 0], splitA = R.int(1, ta - ra - 1), splitB = R.int(1, tb - rb - 1);
      bagA[x] = ra; bagA[y] = splitA; bagA[cs[2]] = ta - ra - splitA;
      bagB[x] = rb; bagB[y] = splitB; bagB[cs[3]] = tb - rb - splitB;
      var cmp = ra * tb - rb * ta, ans = cmp > 0 ? 0 : cmp < 0 ? 1 : 2, byCount = ra > rb ? 0 : ra < rb ? 1 : 2;
      var n2 = N.lcm(ta, tb), v = { c: MARBLE[x][1], a: ra, b: rb, ta: ta, tb: tb, A: ra * n2 / ta, B: rb * n2 / tb, n: n2 };
      var options = [t('Kantong A', 'Bag A'), t('Kantong B', 'Bag B'), t('Sama mungkin', 'Equally likely')];
      return {
        key: JSON.stringify([bagA, bagB, x]),
        text: t('Satu kelereng diambil tanpa melihat. Dari kantong mana kelereng @c lebih mungkin terambil?', 'One marble is taken without looking. From which bag is a @c marble more likely?', v),
        visual: function (box) { bagsExperiment(box, [{ counts: bagA, label: 'A' }, { counts: bagB, label: 'B' }]); },
        input: { kind: 'choice', answer: ans, options: options,
          mistake: function (i) {
            if (i === byCount) return mistake(t('Kamu membandingkan banyaknya saja, padahal isi kedua kantong tidak sama banyak.', 'You compared only the counts, but the bags do not hold the same number of marbles.'),
              t('Bandingkan bagiannya: $' + frac('@a', '@ta') + ' = ' + frac('@A', '@n') + '$ dan $' + frac('@b', '@tb') + ' = ' + frac('@B', '@n') + '$.', 'Compare the shares: $' + frac('@a', '@ta') + ' = ' + frac('@A', '@n') + '$ and $' + frac('@b', '@tb') + ' = ' + frac('@B', '@n') + '$.', v));
            return mistake(t('Bandingkan lagi bagian kelereng @c di setiap kantong.', 'Compare again the share of @c marbles in each bag.', v), null);
          } },
        hint: t('Kantong A: @a dari @ta kelereng berwarna @c. Kantong B: @b dari @tb. Bandingkan pecahannya.', 'Bag A: @a of the @ta marbles are @c. Bag B: @b of the @tb. Compare the fractions.', v),
        solution: [t('Kantong A: $' + frac('@a', '@ta') + ' = ' + frac('@A', '@n') + '$. Kantong B: $' + frac('@b', '@tb') + ' = ' + frac('@B', '@n') + '$.', 'Bag A: $' + frac('@a', '@ta') + ' = ' + frac('@A', '@n') + '$. Bag B: $' + frac('@b', '@tb') + ' = ' + frac('@B', '@n') + '$.', v),
          ans === 2 ? t('Bagiannya sama: sama mungkin.', 'The shares are the same: equally likely.') : t('Bagian yang lebih besar ada di @k.', 'The bigger share is in @k.', { k: options[ans] })],
        explain: t('Yang menentukan bukan banyaknya kelereng @c saja, tetapi bagiannya dari semua kelereng di kantong itu.', 'What counts is not only the number of @c marbles but their share of all the marbles in the bag.', v)
      };
    }
    var kind = R.int(0, 2), counts = [0, 0, 0, 0];
    if (kind === 0) { counts[x] = R.int(2, 7); counts[y] = R.int(2, 7); }
    else if (kind === 1) { counts[x] = R.int(0, 5); counts[y] = R.int(counts[x] ? 0 : 1, 5); counts[cs[2]] = R.int(1, 6); counts[cs[3]] = R.int(0, 4); }
    else { counts[cs[2]] = R.int(2, 7); counts[cs[3]] = R.int(2, 7); }
    var total = counts.reduce(function (p, q) { return p + q; }, 0), n = counts[x] + counts[y];
    var w = { c: MARBLE[x][1], d: MARBLE[y][1], n: n, t: total };
    return {
      key: JSON.stringify([counts, x, y]),
      text: t('Jika satu kelereng diambil tanpa melihat, terambilnya kelereng @c atau @d adalah …', 'If one marble is taken without looking, getting a @c or a @d marble is …', w),
      visual: function (box) { bagsExperiment(box, [{ counts: counts, label: null }]); },
      input: { kind: 'choice', options: CHANCE, answer: kind,
        mistake: function (i) {
          if (i === 0) return mistake(t('Pasti berarti semua kelereng berwarna @c atau @d. Apakah begitu?', 'Certain means every marble is @c or @d. Is that so?', w), t('Cari kelereng yang warnanya lain.', 'Look for a marble of another colour.'));
          if (i === 2) return mistake(t('Mustahil berarti tidak ada satu pun kelereng @c atau @d. Lihat lagi isi kantong.', 'Impossible means there is not a single @c or @d marble. Look in the bag again.', w), t('Hitung kelereng @c dan @d.', 'Count the @c and @d marbles.', w));
          return mistake(kind === 0 ? t('Semua kelereng berwarna @c atau @d, jadi bukan hanya mungkin.', 'Every marble is @c or @d, so it is more than possible.', w)
            : t('Tidak ada kelereng @c atau @d di kantong.', 'There is no @c or @d marble in the bag.', w), t('Pasti: selalu terjadi. Mustahil: tidak pernah terjadi.', 'Certain: always happens. Impossible: never happens.'));
        } },
      hint: t('Hitung kelereng @c dan @d, lalu kelereng warna lain.', 'Count the @c and @d marbles, then the marbles of other colours.', w),
      solution: [t('Kelereng @c atau @d: @n dari @t kelereng.', 'Marbles that are @c or @d: @n of @t.', w),
        [t('Semua kelereng berwarna @c atau @d, jadi pasti terambil.', 'Every marble is @c or @d, so it is certain.', w),
          t('Ada kelereng @c atau @d dan ada warna lain, jadi mungkin terambil.', 'There are @c or @d marbles and marbles of other colours, so it is possible.', w),
          t('Tidak ada kelereng @c atau @d, jadi mustahil terambil.', 'There are no @c or @d marbles, so it is impossible.', w)][kind]],
      explain: t('Kejadian "@c atau @d" terjadi jika terambil salah satu dari kedua warna itu.', 'The event "@c or @d" happens when either of the two colours is taken.', w)
    };
  }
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
