// Kelas 1 activities: counting to 20, adding and subtracting, shapes, measuring, patterns, pictograms.
(function () {
  'use strict';
  var N = Numbara, t = N.t, D = N.draw, mistake = N.mistake;

  var THINGS = {
    apple: t('apel', 'apples'), star: t('bintang', 'stars'), ball: t('bola', 'balls'),
    flower: t('bunga', 'flowers'), fish: t('ikan', 'fish'), orange: t('jeruk', 'oranges')
  };
  var ONE = { apple: 'apple', star: 'star', ball: 'ball', flower: 'flower', fish: 'fish', orange: 'orange' };
  var KINDS = Object.keys(THINGS);
  // "1 apple", "3 apples" in English.
  function things(n, kind) { return N.count(n, THINGS[kind], ONE[kind], N.T(THINGS[kind], 'en')); }
  function seq(n, from) {
    var a = [];
    for (var i = from || 1; i <= n; i++) a.push(i);
    return a.join(', ');
  }

  N.define('MA1011', {
    title: t('Membilang Benda (1–10)', 'Counting Objects 1 to 10'),
    intro: t('Hitung bendanya, lalu tulis banyaknya.', 'Count the objects, then write how many.'),
    make: function (R) {
      // Easy: up to five in one row; hard: six to ten in rows of another length than five.
      var n = R.int(R.at(1, 1, 6), R.at(5, 10, 10)), kind = R.pick(KINDS), perRow = R.at(5, 5, R.pick([3, 4, 6]));
      return {
        text: t('Ada berapa @b pada gambar?', 'How many @b are in the picture?', { b: THINGS[kind] }),
        visual: function (box) { D.objectRows(box, kind, n, { perRow: perRow }); },
        input: { kind: 'number', answer: n },
        hint: t('Klik benda satu per satu sambil menyebut 1, 2, 3, … Bilangan terakhir yang kamu sebut adalah banyaknya benda.',
          'Click the objects one by one while saying 1, 2, 3, … The last number you say tells how many there are.'),
        solution: [t('Hitung satu per satu: @s.', 'Count one by one: @s.', { s: seq(n) }),
          t('Bilangan terakhir adalah @n. Jadi ada @c.', 'The last number is @n. So there are @c.', { n: n, c: things(n, kind) })],
        explain: t('Saat membilang, setiap benda dihitung tepat satu kali. Bilangan terakhir yang disebut menunjukkan banyaknya semua benda.',
          'When counting, each object is counted exactly once. The last number said tells how many objects there are in all.')
      };
    }
  });

  N.define('MA1012', {
    title: t('Membilang Benda (11–20)', 'Counting Objects 11 to 20'),
    intro: t('Sepuluh di atas. Hitung semuanya, lalu pilih.', 'Ten on top. Count them all, then choose.'),
    make: function (R) {
      var n = R.int(11, R.at(15, 20, 20)), kind = R.pick(KINDS), rest = n - 10;
      // Hard: the options lie close together, one of them the ones digit before the ten ("41" for 14).
      var o = R.options(n, R.at([n + 1, n - 1, rest, n + 10 > 20 ? n - 2 : n + 2], [n + 1, n - 1, n + 10 > 20 ? n - 2 : n + 2, rest],
        [n + 1, n - 1, rest * 10 + 1 === n ? n + 2 : rest * 10 + 1, n - 2]).filter(function (x) { return x > 0; }));
      return {
        text: t('Ada berapa @b pada gambar?', 'How many @b are in the picture?', { b: THINGS[kind] }),
        visual: function (box) { D.objectRows(box, kind, n, { perRow: 10, r: 28 }); },
        input: { kind: 'choice', options: o.options, answer: o.answer },
        hint: t('Satu baris penuh berisi 10. Hitung benda di baris kedua, lalu lanjutkan dari 10.',
          'A full row holds 10. Count the objects in the second row, then go on counting from 10.'),
        solution: [t('Baris pertama: 10 @b.', 'First row: 10 @b.', { b: THINGS[kind] }),
          t('Baris kedua: @c.', 'Second row: @c.', { c: things(rest, kind) }),
          t('$10 + @r = @n$', '$10 + @r = @n$', { r: rest, n: n })],
        explain: t('Bilangan 11 sampai 20 terdiri atas satu puluhan (10) dan beberapa satuan. Misalnya @n = 10 + @r.',
          'The numbers 11 to 20 are made of one ten (10) and some ones. For example, @n = 10 + @r.', { n: n, r: rest })
      };
    }
  });

  N.define('MA1013', {
    title: t('Mana yang Lebih Banyak?', 'Which Group Has More?'),
    intro: t('Bandingkan dua kelompok benda.', 'Compare two groups of objects.'),
    make: function (R) {
      // Easy: small groups far apart; hard: larger groups one apart.
      var a = R.int(2, R.at(6, 12, 15)), b = R.chance(0.2) ? a : R.int(2, R.at(6, 12, 15));
      if (R.level === 0 && a !== b && Math.abs(a - b) < 2) b = a + 2 > 6 ? a - 2 : a + 2;
      if (R.level === 2 && a !== b) b = a + (a >= 15 || R.chance(0.5) && a > 2 ? -1 : 1);
      var kindA = R.pick(KINDS), kindB = R.pick(KINDS);
      var answer = a > b ? 0 : a < b ? 1 : 2;
      var fewer = R.chance(0.3) && a !== b;
      if (fewer) answer = a < b ? 0 : 1;
      var cmp = a > b ? '>' : a < b ? '<' : '=';
      return {
        key: [a, b, kindA, kindB, fewer].join(),
        text: fewer ? t('Kelompok mana yang lebih sedikit?', 'Which group has fewer?')
          : t('Kelompok mana yang lebih banyak?', 'Which group has more?'),
        // One row per group, object under object, so that the pairs can be matched one to one.
        visual: function (box) {
          var gap = 74, r = 28, cols = Math.max(a, b), left = 80;
          var s = D.box(box, left + cols * gap + 20, 190, 'objects');
          D.describe(s, t('Kelompok A: @a. Kelompok B: @b.', 'Group A: @a. Group B: @b.', { a: D.things(kindA, a), b: D.things(kindB, b) }));
          [['A', kindA, a], ['B', kindB, b]].forEach(function (g, row) {
            var y = 48 + row * 94;
            D.text(s, 34, y, g[0], { 'font-size': 40, 'font-weight': 'bold', fill: '#1f6fc5' });
            for (var i = 0; i < g[2]; i++) D.icon(s, g[1], left + gap / 2 + i * gap, y, r);
          });
          for (var i = 0; i < cols; i++) {
            D.svg('line', { x1: left + i * gap + gap, y1: 8, x2: left + i * gap + gap, y2: 182, stroke: '#d5dde8', 'stroke-width': 2, 'stroke-dasharray': '6 6' }, s);
          }
        },
        input: { kind: 'choice', options: [t('Kelompok A', 'Group A'), t('Kelompok B', 'Group B'), t('Sama banyak', 'The same number')], answer: answer,
          mistake: function (i) {
            if (i === 2) return mistake(t('Kedua kelompok tidak sama banyak.', 'The groups do not have the same number.'),
              t('Pasangkan benda A dan B satu-satu. Adakah yang bersisa?', 'Pair the objects of A and B one to one. Is any left over?'));
            if (a === b) return mistake(t('Hitung lagi: apakah ada kelompok yang bersisa?', 'Count again: is any group left over?'),
              t('Pasangkan benda satu-satu: jika tidak ada yang bersisa, keduanya sama banyak.', 'Pair the objects one to one: if none are left over, both are the same.'));
            return mistake(fewer ? t('Kelompok itu lebih banyak. Soalnya menanyakan yang lebih sedikit.', 'That group has more. The question asks which has fewer.')
              : t('Kelompok itu lebih sedikit. Soalnya menanyakan yang lebih banyak.', 'That group has fewer. The question asks which has more.'),
            t('Kelompok yang bersisa saat dipasangkan adalah yang lebih banyak.', 'The group with objects left over after pairing has more.'));
          } },
        hint: t('Hitung setiap kelompok dulu, lalu bandingkan kedua bilangannya.', 'Count each group first, then compare the two numbers.'),
        solution: [t('Kelompok A: @a benda. Kelompok B: @b benda.', 'Group A: @a objects. Group B: @b objects.', { a: a, b: b }),
          t('$@a ' + cmp + ' @b$', '$@a ' + cmp + ' @b$', { a: a, b: b }),
          a === b ? t('Kedua kelompok sama banyak.', 'Both groups have the same number.')
            : t('Kelompok @g lebih @w.', 'Group @g has @w.', {
              g: (answer === 0 ? 'A' : 'B'),
              w: fewer ? t('sedikit', 'fewer') : t('banyak', 'more')
            })],
        explain: t('Bilangan yang lebih besar berarti bendanya lebih banyak. Kita bisa juga memasangkan benda satu-satu: kelompok yang bersisa adalah yang lebih banyak.',
          'A bigger number means more objects. We can also pair the objects one to one: the group with objects left over has more.')
      };
    }
  });

  N.define('MA1021', {
    title: t('Menggabungkan Dua Kelompok Benda', 'Adding by Combining'),
    intro: t('Gabungkan dua kelompok, lalu hitung semuanya.', 'Put both groups together, then count them.'),
    make: function (R) {
      // Easy: sums to ten; medium: to twenty; hard: sums that pass ten.
      var a = R.int(R.at(2, 2, 6), R.at(5, 10, 10)), b = R.int(R.at(2, 2, Math.max(2, 11 - a)), R.at(Math.min(5, 10 - a), Math.min(10, 20 - a), 10)), kind = R.pick(KINDS);
      return {
        text: t('Ada @a @k, lalu datang @b @k lagi. Berapa @k semuanya? $@a + @b = ?$',
          'There are @a @k, then @b more @k come. How many @k are there in all? $@a + @b = ?$', { a: a, b: b, k: THINGS[kind] }),
        visual: function (box) {
          D.objectRows(box, kind, a, { perRow: 5, r: 26 });
          D.el('div', 'big-sign', box, '+');
          D.objectRows(box, kind, b, { perRow: 5, r: 26 });
        },
        input: { kind: 'number', answer: a + b, op: { op: '+', a: a, b: b } },
        hint: t('Mulai dari @a, lalu hitung terus @b kali lagi.', 'Start at @a, then count on @b more.', { a: a, b: b }),
        solution: [t('Kelompok pertama: @a. Kelompok kedua: @b.', 'First group: @a. Second group: @b.', { a: a, b: b }),
          t('Hitung terus dari @a: @s.', 'Count on from @a: @s.', { a: a, s: seq(a + b, a + 1) }),
          t('$@a + @b = @c$', '$@a + @b = @c$', { a: a, b: b, c: a + b })],
        explain: t('Penjumlahan berarti menggabungkan. Tanda + dibaca "tambah", dan hasilnya disebut jumlah.',
          'Addition means putting together. The sign + is read "plus", and the result is called the sum.')
      };
    }
  });

  N.define('MA1022', {
    title: t('Mengurangi dengan Garis Bilangan', 'Subtracting on a Number Line'),
    intro: t('Mulai di titik hijau, lompat ke kiri.', 'Start at the green dot, jump left.'),
    make: function (R) {
      // Easy: within ten; hard: from the teens back past ten.
      var a = R.int(R.at(3, 5, 11), R.at(10, 20, 19)), b = R.int(R.at(1, 1, a - 9), R.at(Math.min(4, a), Math.min(9, a), 9)), c = a - b;
      var stops = [];
      for (var i = 1; i <= b; i++) stops.push(a - i);
      return {
        text: t('$@a - @b = ?$ Letakkan penanda merah pada hasilnya.', '$@a - @b = ?$ Put the red marker on the answer.', { a: a, b: b }),
        input: { kind: 'numberline', min: 0, max: a <= 10 ? 10 : 20, tick: 1, answer: c, marks: [{ at: a, label: t('mulai', 'start') }],
          traps: [{ at: a + b <= (a <= 10 ? 10 : 20) ? a + b : -1, why: t('Kamu melompat ke kanan, itu menambah.', 'You jumped to the right: that is adding.'),
            hint: t('Mengurangi berarti melompat ke kiri, ke bilangan yang lebih kecil.', 'Subtracting means jumping to the left, to smaller numbers.') }] },
        hint: t('Dari @a, lompat satu-satu ke kiri sebanyak @b kali.', 'From @a, jump one step to the left @b times.', { a: a, b: b }),
        solution: [t('Mulai di @a.', 'Start at @a.', { a: a }),
          t('Lompat mundur @b kali: @s.', 'Jump back @b times: @s.', { b: b, s: stops.join(', ') }),
          t('Berhenti di @c, jadi $@a - @b = @c$.', 'Stop at @c, so $@a - @b = @c$.', { a: a, b: b, c: c })],
        explain: t('Mengurangi berarti mengambil. Pada garis bilangan, mengurangi sama dengan melompat ke kiri, ke bilangan yang lebih kecil.',
          'Subtracting means taking away. On a number line, subtracting is jumping to the left, towards smaller numbers.')
      };
    }
  });

  var SHAPES = [t('Segitiga', 'Triangle'), t('Segi empat', 'Rectangle'), t('Lingkaran', 'Circle')];
  var COLORS = ['#e53935', '#1e88e5', '#43a047', '#fb8c00', '#8e24aa'];
  var SHAPE_WORDS = [t('segitiga', 'triangle'), t('segi empat', 'rectangle'), t('lingkaran', 'circle')];
  // A shape told by its sides and corners, as the eye sees it, without its name.
  var SHAPE_LOOKS = [t('Sebuah bangun dengan 3 sisi lurus dan 3 sudut', 'A shape with 3 straight sides and 3 corners'),
    t('Sebuah bangun dengan 4 sisi lurus dan 4 sudut', 'A shape with 4 straight sides and 4 corners'),
    t('Sebuah bangun tanpa sudut dengan tepi melengkung', 'A shape with no corners and a curved edge')];
  function drawShape(s, kind, x, y, size, rot, color) {
    var g = D.svg('g', { transform: 'translate(' + x + ',' + y + ') rotate(' + rot + ')' }, s);
    var a = { fill: color, stroke: '#334', 'stroke-width': 4 };
    if (kind === 0) D.svg('path', Object.assign({ d: 'M0 ' + -size + ' L' + size * 0.95 + ' ' + size * 0.7 + ' L' + -size * 0.95 + ' ' + size * 0.7 + 'Z' }, a), g);
    else if (kind === 1) D.svg('rect', Object.assign({ x: -size, y: -size * 0.65, width: 2 * size, height: 1.3 * size }, a), g);
    else D.svg('circle', Object.assign({ r: size * 0.9 }, a), g);
  }

  N.define('MA1031', {
    title: t('Segitiga, Segi Empat, dan Lingkaran', 'Triangles, Rectangles and Circles'),
    intro: t('Lihat sisi dan sudutnya, lalu jawab.', 'Look at the sides and corners, then answer.'),
    make: function (R) {
      var facts = t('Segitiga punya 3 sisi dan 3 sudut. Segi empat punya 4 sisi dan 4 sudut. Lingkaran tidak punya sudut, sisinya melengkung.',
        'A triangle has 3 sides and 3 corners. A rectangle has 4 sides and 4 corners. A circle has no corners; its edge is curved.');
      // Easy: naming one shape; medium: naming or counting; hard: counting among more shapes.
      if (R.level === 0 || R.level === 1 && R.chance(0.5)) {
        var k = R.int(0, 2), rot = k === 2 ? 0 : R.pick([-30, -15, 0, 15, 30]) * R.at(0.5, 1, 1.5), col = R.pick(COLORS);
        return {
          key: ['name', k, rot, col].join(),
          text: t('Apa nama bangun ini?', 'What is the name of this shape?'),
          visual: function (box) { drawShape(D.describe(D.box(box, 320, 260), SHAPE_LOOKS[k]), k, 160, 135, 100, rot, col); },
          input: { kind: 'choice', options: SHAPES, answer: k },
          hint: t('Hitung sisi dan sudutnya. Apakah ada sudut?', 'Count its sides and corners. Does it have corners?'),
          solution: [k === 2 ? t('Bangun ini tidak punya sudut dan sisinya melengkung.', 'This shape has no corners and its edge is curved.')
            : t('Bangun ini punya @n sisi lurus dan @n sudut.', 'This shape has @n straight sides and @n corners.', { n: k === 0 ? 3 : 4 }),
          t('Jadi bangun ini adalah @s.', 'So this shape is a @s.', { s: SHAPES[k] })],
          explain: facts
        };
      }
      var target = R.int(0, 2), items = [];
      var total = R.int(R.at(5, 5, 8), R.at(7, 9, 11));
      for (var i = 0; i < total; i++) items.push(i < 2 ? (target + i) % 3 : R.int(0, 2));
      items = R.shuffle(items);
      var count = items.filter(function (x) { return x === target; }).length;
      var name = [t('segitiga', 'triangles'), t('segi empat', 'rectangles'), t('lingkaran', 'circles')][target];
      var one = ['triangle', 'rectangle', 'circle'][target];
      return {
        key: ['count', target, items.join('')].join(),
        text: t('Ada berapa @s pada gambar?', 'How many @s are in the picture?', { s: name }),
        visual: function (box) {
          var s = D.box(box, total * 110 + 20, 150);
          D.describe(s, t('Bangun dari kiri ke kanan: @l', 'Shapes from left to right: @l', {
            l: function (l) { return items.map(function (k) { return N.T(SHAPE_WORDS[k], l); }).join(', '); } }));
          items.forEach(function (k, i) { drawShape(s, k, 65 + i * 110, 75, 44, k === 2 ? 0 : (i * 37) % 50 - 25, COLORS[i % COLORS.length]); });
        },
        input: { kind: 'number', answer: count },
        hint: t('Cari bangun yang bentuknya sama, lalu hitung satu per satu.', 'Look for the shapes that look the same, then count them one by one.'),
        solution: [t('Perhatikan setiap bangun dari kiri ke kanan.', 'Look at each shape from left to right.'),
          count === 1 ? t('Ada 1 @s.', 'There is 1 @s.', { s: one }) : t('Ada @c @s.', 'There are @c @s.', { c: count, s: name })],
        explain: facts
      };
    }
  });

  // Everyday objects and the solid each one has the shape of.
  var SOLIDS = [t('Kubus', 'Cube'), t('Balok', 'Cuboid'), t('Tabung', 'Cylinder'), t('Bola', 'Sphere'), t('Kerucut', 'Cone')];
  var OBJECTS = [
    { name: t('dadu', 'a dice'), solid: 0, color: '#fff' }, { name: t('kotak kardus', 'a cardboard box'), solid: 1, color: '#c8a165' },
    { name: t('kotak pensil', 'a pencil box'), solid: 1, color: '#42a5f5' }, { name: t('kaleng susu', 'a milk can'), solid: 2, color: '#b0bec5' },
    { name: t('gendang', 'a drum'), solid: 2, color: '#e57373' }, { name: t('bola sepak', 'a football'), solid: 3, color: '#fff' },
    { name: t('jeruk', 'an orange'), solid: 3, color: '#fb8c00' }, { name: t('topi ulang tahun', 'a party hat'), solid: 4, color: '#ab47bc' },
    { name: t('kerucut lalu lintas', 'a traffic cone'), solid: 4, color: '#ff7043' }];
  function drawSolid(s, k, color) {
    var a = { fill: color, stroke: '#334', 'stroke-width': 4, 'stroke-linejoin': 'round' };
    if (k === 0 || k === 1) {
      var w = k === 0 ? 120 : 190, h = 120, d = 50, x = 130 - w / 2 - d / 4, y = 80;
      D.svg('path', Object.assign({ d: 'M' + x + ' ' + y + ' l' + d + ' ' + -d + ' h' + w + ' l' + -d + ' ' + d + 'Z' }, a, { fill: shade(color, 0.9) }), s);
      D.svg('path', Object.assign({ d: 'M' + (x + w) + ' ' + y + ' l' + d + ' ' + -d + ' v' + h + ' l' + -d + ' ' + d + 'Z' }, a, { fill: shade(color, 0.75) }), s);
      D.svg('rect', Object.assign({ x: x, y: y, width: w, height: h }, a), s);
      if (k === 0 && color === '#fff') [[0.3, 0.3], [0.5, 0.5], [0.7, 0.7]].forEach(function (p) {
        D.svg('circle', { cx: x + w * p[0], cy: y + h * p[1], r: 9, fill: '#334' }, s);
      });
    } else if (k === 2) {
      D.svg('path', Object.assign({ d: 'M70 60 V190 A60 22 0 0 0 190 190 V60' }, a), s);
      D.svg('ellipse', Object.assign({ cx: 130, cy: 60, rx: 60, ry: 22 }, a, { fill: shade(color, 0.85) }), s);
    } else if (k === 3) {
      D.svg('circle', Object.assign({ cx: 130, cy: 125, r: 90 }, a), s);
      D.svg('ellipse', { cx: 130, cy: 125, rx: 90, ry: 26, fill: 'none', stroke: '#334', 'stroke-width': 2, 'stroke-dasharray': '8 6' }, s);
      D.svg('circle', { cx: 100, cy: 90, r: 18, fill: '#fff', opacity: 0.5 }, s);
    } else {
      D.svg('path', Object.assign({ d: 'M130 20 L195 190 A65 22 0 0 1 65 190 Z' }, a), s);
      D.svg('path', { d: 'M65 190 A65 22 0 0 1 195 190', fill: 'none', stroke: '#334', 'stroke-width': 2, 'stroke-dasharray': '8 6' }, s);
    }
  }
  function shade(hex, f) {
    var n = parseInt(hex.slice(1), 16);
    var r = Math.round((n >> 16) * f), g = Math.round(((n >> 8) & 255) * f), b = Math.round((n & 255) * f);
    return 'rgb(' + r + ',' + g + ',' + b + ')';
  }

  // Names that do not hold the solid's own name ("bola sepak" would give "Bola" away).
  var MORE_OBJECTS = [
    { name: t('kotak susu', 'a milk carton'), solid: 1, color: '#e3f2fd' }, { name: t('batu bata', 'a brick'), solid: 1, color: '#c0603a' },
    { name: t('lemari', 'a cupboard'), solid: 1, color: '#a1887f' }, { name: t('mainan teka-teki warna-warni', 'a colourful twisty puzzle'), solid: 0, color: '#fdd835' },
    { name: t('kotak hadiah persegi', 'a square gift box'), solid: 0, color: '#ef5350' }, { name: t('es batu', 'a block of ice'), solid: 0, color: '#b3e5fc' },
    { name: t('pipa', 'a pipe'), solid: 2, color: '#78909c' }, { name: t('lilin', 'a candle'), solid: 2, color: '#fff59d' },
    { name: t('kelereng', 'a marble'), solid: 3, color: '#4fc3f7' }, { name: t('semangka', 'a watermelon'), solid: 3, color: '#66bb6a' },
    { name: t('nasi tumpeng', 'a rice tumpeng'), solid: 4, color: '#ffd54f' }, { name: t('caping petani', 'a farmer\u2019s hat'), solid: 4, color: '#d7b377' }];
  var ALL_OBJECTS = OBJECTS.filter(function (o) { return !/bola|kerucut|cone/i.test(N.T(o.name, 'id') + N.T(o.name, 'en')); }).concat(MORE_OBJECTS);
  var SOLID_FACTS = [t('Kubus: semua sisinya persegi yang sama besar.', 'Cube: all its faces are equal squares.'),
    t('Balok: sisinya persegi panjang, seperti kotak.', 'Cuboid: its faces are rectangles, like a box.'),
    t('Tabung: dua sisi lingkaran di atas dan bawah, bisa menggelinding.', 'Cylinder: two circle faces at the top and bottom; it can roll.'),
    t('Bola: bulat di semua arah, tidak punya sudut.', 'Sphere: round in every direction, with no corners.'),
    t('Kerucut: alasnya lingkaran dan ujungnya runcing.', 'Cone: a circle at the bottom and a pointed top.')];

  N.define('MA1032', {
    title: t('Menemukan Bangun Ruang di Sekitar Kita', 'Finding Solids Around Us'),
    intro: t('Pilih bangun ruang yang mirip bendanya.', 'Choose the solid the object looks like.'),
    make: function (R) {
      // Easy: cubes, cuboids and spheres; medium: all five solids; hard: also which object has a given shape.
      var solids = R.at([0, 1, 3], [0, 1, 2, 3, 4], [0, 1, 2, 3, 4]);
      var pool = ALL_OBJECTS.filter(function (o) { return solids.indexOf(o.solid) >= 0; });
      var explain = t('Bangun ruang punya panjang, lebar, dan tinggi. Kubus, balok, tabung, bola, dan kerucut adalah bangun ruang yang sering kita temui.',
        'Solids have length, width and height. Cubes, cuboids, cylinders, spheres and cones are solids we see every day.');
      if (R.chance(R.at(0.4, 0.4, 0.6))) {
        var want = R.pick(solids), right = R.pick(pool.filter(function (o) { return o.solid === want; }));
        var others = R.shuffle(pool.filter(function (o) { return o.solid !== want; })).slice(0, R.at(2, 2, 3));
        var o = R.options(right, others, R.at(3, 3, 4));
        return {
          text: t('Benda mana yang berbentuk @s?', 'Which object has the shape of a @s?', { s: SOLIDS[want] }),
          input: { kind: 'choice', options: o.options.map(function (x) { return x.name; }), answer: o.answer },
          hint: t('Bayangkan setiap benda. Apakah bisa menggelinding? Apakah ujungnya runcing?', 'Picture each object. Can it roll? Does it have a pointed top?'),
          solution: [SOLID_FACTS[want], t('Jadi @o berbentuk @s.', 'So @o has the shape of a @s.', { o: right.name, s: SOLIDS[want] })],
          explain: explain
        };
      }
      var obj = R.pick(pool);
      var options = solids.map(function (k) { return SOLIDS[k]; });
      return {
        text: t('Benda ini adalah @o. Bangun ruang apakah bentuknya?', 'This object is @o. Which solid does it look like?', { o: obj.name }),
        visual: function (box) { drawSolid(D.describe(D.box(box, 260, 230), t('Gambar @o', 'A picture of @o', { o: obj.name })), obj.solid, obj.color); },
        input: { kind: 'choice', options: options, answer: solids.indexOf(obj.solid),
          mistake: function (i) {
            var k = solids[i];
            if ((k === 0 || k === 1) && (obj.solid === 0 || obj.solid === 1)) {
              return mistake(t('Kubus dan balok mirip, tetapi tidak sama.', 'Cubes and cuboids look alike, but they are not the same.'),
                t('Apakah semua sisinya persegi yang sama besar (kubus), atau ada yang persegi panjang (balok)?', 'Are all its faces equal squares (cube), or are some rectangles (cuboid)?'));
            }
            if ((k === 2 || k === 3 || k === 4) && (obj.solid === 2 || obj.solid === 3 || obj.solid === 4)) {
              return mistake(t('Bentuk ini juga bisa menggelinding, tetapi bentuknya lain.', 'This one can roll too, but its shape is another.'),
                t('Bola tidak punya sisi datar; tabung punya dua lingkaran datar; kerucut satu lingkaran dan ujung runcing.', 'A sphere has no flat face; a cylinder has two flat circles; a cone one circle and a point.'));
            }
            return null;
          } },
        hint: t('Apakah bendanya bisa menggelinding? Apakah ada sisi datar berbentuk persegi atau lingkaran?',
          'Can the object roll? Does it have flat faces shaped like squares or circles?'),
        solution: [SOLID_FACTS[obj.solid], t('Jadi @o berbentuk @s.', 'So @o has the shape of a @s.', { o: obj.name, s: SOLIDS[obj.solid] })],
        explain: explain
      };
    }
  });

  var LONG_THINGS = [{ name: t('pensil', 'pencil'), color: '#fbc02d' }, { name: t('pita', 'ribbon'), color: '#ec407a' },
    { name: t('sendok', 'spoon'), color: '#90a4ae' }, { name: t('kuas', 'brush'), color: '#8d6e63' },
    { name: t('sedotan', 'straw'), color: '#4dd0e1' }, { name: t('sisir', 'comb'), color: '#7e57c2' },
    { name: t('krayon', 'crayon'), color: '#e53935' }, { name: t('tongkat', 'stick'), color: '#a1887f' }];
  N.define('MA1041', {
    title: t('Mengukur dengan Jengkal dan Klip', 'Measuring with Hand Spans and Clips'),
    intro: t('Hitung klip sepanjang benda itu.', 'Count the clips along the object.'),
    make: function (R) {
      var n = R.int(R.at(2, 2, 6), R.at(5, 9, 12)), thing = R.pick(LONG_THINGS), U = 90;
      return {
        text: t('Berapa klip panjang @t ini?', 'How many clips long is this @t?', { t: thing.name }),
        visual: function (box) {
          var s = D.box(box, n * U + 80, 200);
          D.describe(s, t('Sebuah @t. Di bawahnya ada @n klip kertas yang dijajarkan rapat dari ujung kiri sampai ujung kanannya.',
            'A @t. Below it, @n paper clips lie end to end from its left end to its right end.', { t: thing.name, n: n }));
          D.svg('rect', { x: 20, y: 30, width: n * U, height: 44, rx: 22, fill: thing.color, stroke: '#334', 'stroke-width': 3 }, s);
          D.svg('path', { d: 'M' + (20 + n * U) + ' 30 l40 22 l-40 22Z', fill: '#555' }, s);
          for (var i = 0; i < n; i++) {
            D.svg('rect', { x: 24 + i * U, y: 110, width: U - 8, height: 34, rx: 17, fill: 'none', stroke: '#546e7a', 'stroke-width': 6 }, s);
            D.svg('rect', { x: 36 + i * U, y: 119, width: U - 36, height: 16, rx: 8, fill: 'none', stroke: '#546e7a', 'stroke-width': 4 }, s);
          }
          D.svg('line', { x1: 20, y1: 20, x2: 20, y2: 160, stroke: '#e5533d', 'stroke-width': 3, 'stroke-dasharray': '6 6' }, s);
        },
        input: { kind: 'number', answer: n, unit: t('klip', 'clips') },
        hint: t('Hitung klip yang berjajar dari ujung kiri sampai ujung kanan @t.', 'Count the clips in a row from the left end to the right end of the @t.', { t: thing.name }),
        solution: [t('Klip dijajarkan tanpa celah mulai dari ujung @t.', 'The clips are laid end to end, starting at the end of the @t.', { t: thing.name }),
          t('Ada @n klip, jadi panjang @t kira-kira @n klip.', 'There are @n clips, so the @t is about @n clips long.', { n: n, t: thing.name })],
        explain: t('Saat mengukur dengan jengkal atau klip, satuannya harus dijajarkan rapat tanpa celah dan tanpa tumpang tindih. Jengkal setiap orang berbeda, karena itu hasilnya bisa berbeda.',
          'When measuring with hand spans or clips, lay the units end to end with no gaps and no overlaps. Hand spans differ from person to person, so results can differ.')
      };
    }
  });

  var P_SHAPES = ['circle', 'square', 'triangle', 'star'];
  var P_NAMES = { circle: t('lingkaran', 'circle'), square: t('persegi', 'square'), triangle: t('segitiga', 'triangle'), star: t('bintang', 'star') };
  var P_COLORS = [['#e53935', t('merah', 'red')], ['#1e88e5', t('biru', 'blue')], ['#43a047', t('hijau', 'green')], ['#fbc02d', t('kuning', 'yellow')]];
  function drawUnit(s, u, x, y, r) {
    var a = { fill: u.color[0], stroke: '#334', 'stroke-width': 3 };
    if (u.shape === 'circle') D.svg('circle', Object.assign({ cx: x, cy: y, r: r }, a), s);
    else if (u.shape === 'square') D.svg('rect', Object.assign({ x: x - r, y: y - r, width: 2 * r, height: 2 * r }, a), s);
    else if (u.shape === 'triangle') D.svg('path', Object.assign({ d: 'M' + x + ' ' + (y - r) + ' L' + (x + r) + ' ' + (y + r * 0.8) + ' L' + (x - r) + ' ' + (y + r * 0.8) + 'Z' }, a), s);
    else D.svg('path', Object.assign({ d: 'M0 -38 L11 -12 L38 -12 L16 6 L24 34 L0 18 L-24 34 L-16 6 L-38 -12 L-11 -12Z', transform: 'translate(' + x + ',' + y + ') scale(' + r / 38 + ')' }, a), s);
  }
  function unitName(u) { return t('@s @c', '@c @s', { s: P_NAMES[u.shape], c: u.color[1] }); }

  N.define('MA1051', {
    title: t('Melanjutkan Pola Warna dan Bentuk', 'Continuing Colour and Shape Patterns'),
    intro: t('Cari bagian yang berulang, lalu pilih.', 'Find the part that repeats, then choose.'),
    make: function (R) {
      var shapes = R.shuffle(P_SHAPES), colors = R.shuffle(P_COLORS);
      var units = [0, 1, 2].map(function (i) { return { shape: R.chance(0.5) ? shapes[i] : shapes[0], color: colors[i] }; });
      var core = R.pick(R.at([[0, 1], [0, 0, 1]], [[0, 1], [0, 0, 1], [0, 1, 1], [0, 1, 2]], [[0, 1, 2], [0, 0, 1, 1], [0, 1, 1, 2], [0, 1, 2, 2]]));
      var len = core.length * 2 + R.int(0, core.length - 1);
      var seqU = [];
      for (var i = 0; i < len; i++) seqU.push(core[i % core.length]);
      var next = core[len % core.length];
      var used = core.filter(function (v, i, a) { return a.indexOf(v) === i; });
      if (used.length < 3) used.push(2);
      var o = R.options(next, used.filter(function (v) { return v !== next; }), 3);
      return {
        key: JSON.stringify([core, len, units.map(function (u) { return u.shape + u.color[0]; })]),
        text: t('Gambar apa yang datang berikutnya?', 'Which picture comes next?'),
        visual: function (box) {
          var s = D.box(box, (len + 1) * 90 + 20, 110, '', 1.4);
          D.describe(s, t('Pola: @l, lalu kotak kosong bertanda tanya', 'Pattern: @l, then an empty box with a question mark', {
            l: function (l) { return seqU.map(function (u) { return N.T(unitName(units[u]), l); }).join(', '); } }));
          seqU.forEach(function (u, i) { drawUnit(s, units[u], 55 + i * 90, 55, 34); });
          D.svg('rect', { x: 55 + len * 90 - 38, y: 17, width: 76, height: 76, rx: 10, fill: '#fff', stroke: '#e5533d', 'stroke-width': 4, 'stroke-dasharray': '10 6' }, s);
          D.text(s, 55 + len * 90, 57, '?', { 'font-size': 48, fill: '#e5533d', 'font-weight': 'bold' });
        },
        input: {
          kind: 'choice', answer: o.answer, options: o.options.map(function (u) {
            return { w: 120, h: 110, draw: function (s) { drawUnit(s, units[u], 60, 55, 38); }, label: unitName(units[u]) };
          })
        },
        hint: t('Baca polanya dari awal dengan suara keras. Bagian mana yang terus berulang?', 'Read the pattern aloud from the start. Which part keeps repeating?'),
        solution: [t('Bagian yang berulang: @u.', 'The repeating part: @u.', { u: core.map(function (u) { return unitName(units[u]); }).reduce(function (a, b) { return { id: T2(a, 'id') + ', ' + T2(b, 'id'), en: T2(a, 'en') + ', ' + T2(b, 'en') }; }) }),
          t('Setelah @n gambar, pola sampai pada bagian ke-@k dari pengulangan.', 'After @n pictures, the pattern reaches part @k of the repeat.', { n: len, k: len % core.length + 1 }),
          t('Jadi berikutnya adalah @u.', 'So the next one is the @u.', { u: unitName(units[next]) })],
        explain: t('Pola berulang adalah susunan yang bagian-bagiannya diulang terus dengan urutan yang sama. Jika kita tahu bagian yang berulang, kita bisa menebak gambar berikutnya.',
          'A repeating pattern is an arrangement whose part keeps repeating in the same order. If we know the repeating part, we can tell what comes next.')
      };
    }
  });
  function T2(x, l) { return N.T(x, l); }

  var FRUITS = [['apple', t('Apel', 'Apple')], ['orange', t('Jeruk', 'Orange')], ['banana', t('Pisang', 'Banana')],
    ['grape', t('Anggur', 'Grapes')], ['mango', t('Mangga', 'Mango')]];
  N.define('MA1061', {
    title: t('Buah Kesukaan Teman Sekelas', 'Our Classmates\u2019 Favourite Fruit'),
    intro: t('Satu gambar berarti satu anak.', 'One picture means one child.'),
    make: function (R) {
      var fruits = R.shuffle(FRUITS).slice(0, 4);
      var vals;
      do { vals = fruits.map(function () { return R.int(1, R.at(6, 8, 10)); }); } while (vals.filter(function (v) { return v === Math.max.apply(null, vals); }).length > 1);
      var rows = fruits.map(function (f, i) { return { label: f[1], icon: f[0], value: vals[i] }; });
      var visual = function (box) { D.pictogram(box, rows, { unit: 1 }); };
      // Easy: reading one row; medium: also the favourite and a difference; hard: differences.
      var kind = R.at(0, R.int(0, 2), R.pick([1, 2, 2])), i = R.int(0, 3), j = (i + R.int(1, 3)) % 4;
      if (kind === 0) {
        return {
          key: 'row' + i + fruits.map(function (f) { return f[0]; }).join() + vals.join(),
          text: t('Berapa anak yang suka @f?', 'How many children like @f best?', { f: fruits[i][1] }), visual: visual,
          input: { kind: 'number', answer: vals[i] },
          hint: t('Hitung gambar pada baris @f.', 'Count the pictures in the @f row.', { f: fruits[i][1] }),
          solution: [t('Baris @f berisi @v.', 'The @f row has @v.', { f: fruits[i][1], v: N.count(vals[i], t('gambar'), 'picture') }),
            t('Satu gambar = satu anak, jadi @v anak suka @f.', 'One picture = one child, so @v children like @f best.', { f: fruits[i][1], v: vals[i] })],
          explain: t('Piktogram menyajikan data dengan gambar. Kita membacanya dengan menghitung gambar pada setiap baris.', 'A pictogram shows data with pictures. We read it by counting the pictures in each row.')
        };
      }
      if (kind === 1) {
        var top = vals.indexOf(Math.max.apply(null, vals));
        return {
          key: 'top' + fruits.map(function (f) { return f[0]; }).join() + vals.join(),
          text: t('Buah apa yang paling banyak disukai?', 'Which fruit is liked by the most children?'), visual: visual,
          input: { kind: 'choice', options: fruits.map(function (f) { return f[1]; }), answer: top },
          hint: t('Cari baris yang gambarnya paling panjang.', 'Find the row with the longest line of pictures.'),
          solution: [t('Banyak anak: @l.', 'Number of children: @l.', { l: fruits.map(function (f, k) { return { id: N.T(f[1], 'id') + ' ' + vals[k], en: N.T(f[1], 'en') + ' ' + vals[k] }; }).reduce(function (a, b) { return { id: a.id + ', ' + b.id, en: a.en + ', ' + b.en }; }) }),
            t('Bilangan terbesar adalah @v, yaitu @f.', 'The biggest number is @v, for @f.', { v: vals[top], f: fruits[top][1] })],
          explain: t('Baris dengan gambar terbanyak menunjukkan pilihan yang paling banyak disukai.', 'The row with the most pictures shows the favourite choice.')
        };
      }
      var hi = vals[i] >= vals[j] ? i : j, lo = hi === i ? j : i;
      return {
        text: t('Berapa lebih banyak anak yang suka @a daripada @b?', 'How many more children like @a than @b?', { a: fruits[hi][1], b: fruits[lo][1] }), visual: visual,
        input: { kind: 'number', answer: vals[hi] - vals[lo], op: { op: '-', a: vals[hi], b: vals[lo] } },
        hint: t('Hitung kedua baris, lalu kurangkan.', 'Count both rows, then subtract.'),
        solution: [t('@a: @x anak. @b: @y anak.', '@a: @x children. @b: @y children.', { a: fruits[hi][1], b: fruits[lo][1], x: vals[hi], y: vals[lo] }),
          t('$@x - @y = @d$', '$@x - @y = @d$', { x: vals[hi], y: vals[lo], d: vals[hi] - vals[lo] })],
        explain: t('Untuk mencari selisih, kurangkan bilangan yang kecil dari bilangan yang besar.', 'To find the difference, take the smaller number away from the bigger one.')
      };
    }
  });

  // Small pictures for sorting, drawn round (0, 0) within 40 units: those the engine lacks.
  var SORT_PICTURES = {
    bird: function (g) {
      D.svg('ellipse', { cx: -4, cy: 6, rx: 26, ry: 18, fill: '#29b6f6' }, g);
      D.svg('circle', { cx: 20, cy: -12, r: 13, fill: '#29b6f6' }, g);
      D.svg('path', { d: 'M31 -14 L42 -9 L31 -6Z', fill: '#ffa000' }, g);
      D.svg('circle', { cx: 23, cy: -15, r: 3, fill: '#222' }, g);
      D.svg('path', { d: 'M-14 0 Q-2 -18 10 2Z', fill: '#0288d1' }, g);
    },
    rabbit: function (g) {
      D.svg('ellipse', { cx: -9, cy: -24, rx: 6, ry: 16, fill: '#bdbdbd' }, g);
      D.svg('ellipse', { cx: 9, cy: -24, rx: 6, ry: 16, fill: '#bdbdbd' }, g);
      D.svg('circle', { cy: 8, r: 24, fill: '#e0e0e0', stroke: '#9e9e9e', 'stroke-width': 2 }, g);
      D.svg('circle', { cx: -8, cy: 2, r: 3, fill: '#222' }, g);
      D.svg('circle', { cx: 8, cy: 2, r: 3, fill: '#222' }, g);
      D.svg('circle', { cy: 12, r: 4, fill: '#f48fb1' }, g);
    },
    kite: function (g) {
      D.svg('path', { d: 'M0 -38 L26 -6 L0 30 L-26 -6Z', fill: '#ef5350', stroke: '#b71c1c', 'stroke-width': 3 }, g);
      D.svg('path', { d: 'M0 -38 V30 M-26 -6 H26', stroke: '#b71c1c', 'stroke-width': 2 }, g);
      D.svg('path', { d: 'M0 30 Q10 36 4 42', stroke: '#555', 'stroke-width': 3, fill: 'none' }, g);
    },
    car: function (g) {
      D.svg('path', { d: 'M-36 10 V-4 L-20 -8 L-10 -22 H14 L26 -8 L36 -4 V10Z', fill: '#ffb300', stroke: '#e65100', 'stroke-width': 3 }, g);
      D.svg('path', { d: 'M-7 -18 H11 L19 -8 H-14Z', fill: '#e3f2fd' }, g);
      D.svg('circle', { cx: -20, cy: 12, r: 9, fill: '#37474f' }, g);
      D.svg('circle', { cx: 20, cy: 12, r: 9, fill: '#37474f' }, g);
    },
    blocks: function (g) {
      D.svg('rect', { x: -34, y: 0, width: 30, height: 30, fill: '#66bb6a', stroke: '#2e7d32', 'stroke-width': 3 }, g);
      D.svg('rect', { x: 4, y: 0, width: 30, height: 30, fill: '#42a5f5', stroke: '#1565c0', 'stroke-width': 3 }, g);
      D.svg('rect', { x: -15, y: -32, width: 30, height: 30, fill: '#ef5350', stroke: '#b71c1c', 'stroke-width': 3 }, g);
    },
    pencil: function (g) {
      D.svg('path', { d: 'M-30 26 L-24 10 L18 -32 L30 -20 L-12 22Z', fill: '#fdd835', stroke: '#c6a700', 'stroke-width': 3 }, g);
      D.svg('path', { d: 'M-30 26 L-24 10 L-12 22Z', fill: '#ffe0b2' }, g);
      D.svg('path', { d: 'M14 -28 L26 -16', stroke: '#ef9a9a', 'stroke-width': 8 }, g);
    },
    book: function (g) {
      D.svg('rect', { x: -28, y: -32, width: 56, height: 64, rx: 4, fill: '#7e57c2', stroke: '#4527a0', 'stroke-width': 3 }, g);
      D.svg('rect', { x: -16, y: -20, width: 32, height: 12, fill: '#fff' }, g);
    },
    ruler: function (g) {
      D.svg('rect', { x: -38, y: -10, width: 76, height: 20, fill: '#ffcc80', stroke: '#ef6c00', 'stroke-width': 3 }, g);
      for (var i = -30; i <= 30; i += 10) D.svg('line', { x1: i, y1: -10, x2: i, y2: i % 20 === 0 ? 2 : -3, stroke: '#ef6c00', 'stroke-width': 2 }, g);
    }
  };
  var SORT_GROUPS = [
    { name: t('Buah', 'Fruit'), things: [['apple', t('apel', 'apple')], ['orange', t('jeruk', 'orange')], ['banana', t('pisang', 'banana')],
      ['grape', t('anggur', 'grapes')], ['mango', t('mangga', 'mango')]] },
    { name: t('Hewan', 'Animals'), things: [['cat', t('kucing', 'cat')], ['fish', t('ikan', 'fish')], ['bird', t('burung', 'bird')], ['rabbit', t('kelinci', 'rabbit')]] },
    { name: t('Mainan', 'Toys'), things: [['ball', t('bola', 'ball')], ['kite', t('layang-layang', 'kite')], ['car', t('mobil mainan', 'toy car')], ['blocks', t('balok mainan', 'toy blocks')]] },
    { name: t('Alat tulis', 'School things'), things: [['pencil', t('pensil', 'pencil')], ['book', t('buku', 'book')], ['ruler', t('penggaris', 'ruler')]] }
  ];

  N.define('MA1062', {
    title: t('Memilah Benda Menurut Jenisnya', 'Sorting Objects by Kind'),
    intro: t('Geser setiap benda ke kotaknya.', 'Drag each object to its box.'),
    make: function (R) {
      // Easy: fruit and animals, four objects; medium: three kinds, six objects; hard: four kinds, eight.
      var k = R.at(2, 3, 4), n = R.at(4, 6, 8);
      var groups = R.level === 2 ? SORT_GROUPS.slice() : [SORT_GROUPS[0], SORT_GROUPS[1], SORT_GROUPS[2]].slice(0, k);
      if (R.level === 1 && R.chance(0.5)) groups[R.int(0, 2)] = SORT_GROUPS[3];
      groups = R.shuffle(groups);
      // Every box gets at least one object; no object twice.
      var picks = [], used = {};
      while (picks.length < n) {
        var g = picks.length < k ? picks.length : R.int(0, k - 1), th = R.pick(groups[g].things);
        if (used[th[0]]) continue;
        used[th[0]] = true;
        picks.push({ g: g, th: th });
      }
      picks = R.shuffle(picks);
      var items = picks.map(function (p) {
        var item = { label: p.th[1], group: p.g };
        if (SORT_PICTURES[p.th[0]]) item.draw = SORT_PICTURES[p.th[0]]; else item.icon = p.th[0];
        item.thing = p.th[0];
        return item;
      });
      var names = groups.map(function (x) { return x.name; });
      var inGroup = function (g, l) {
        return items.filter(function (x) { return x.group === g; }).map(function (x) { return N.T(x.label, l); }).join(', ');
      };
      var last = function (l) {
        return names.map(function (name, g) { return N.T(name, l) + ': ' + inGroup(g, l) + '.'; }).join(' ');
      };
      return {
        text: t('Masukkan setiap benda ke kotak yang sesuai jenisnya.', 'Put each object into the box for its kind.'),
        input: { kind: 'sort', items: items, groups: names },
        hint: t('Tanyakan untuk setiap benda: benda ini termasuk kotak yang mana?', 'Ask for each object: which box does it belong in?'),
        solution: [t('Lihat setiap benda satu per satu, lalu pikirkan jenisnya.', 'Look at each object in turn and think what kind it is.'),
          { id: last('id'), en: last('en') }],
        explain: t('Memilah berarti mengumpulkan benda yang sejenis dalam satu kelompok. Benda dalam satu kelompok punya ciri yang sama.',
          'Sorting means putting objects of the same kind together in one group. The objects in a group share something.')
      };
    }
  });

  // ---------- position words: kanan, kiri, depan, belakang, atas, bawah ----------
  // A scene: one thing (an icon) placed relative to a table or a box. Left and right are the viewer's.
  var PLACE_THINGS = {
    cat: t('kucing', 'cat'), ball: t('bola', 'ball'), apple: t('apel', 'apple'), orange: t('jeruk', 'orange'),
    flower: t('bunga', 'flower'), fish: t('ikan', 'fish'), star: t('bintang', 'star'), mango: t('mangga', 'mango')
  };
  var PLACE_KINDS = Object.keys(PLACE_THINGS);
  var REFS = { table: t('meja', 'table'), box: t('kotak', 'box') };
  // Where each reference object can hold a thing.
  var REF_PLACES = { table: ['atas', 'bawah', 'kiri', 'kanan'], box: ['atas', 'kiri', 'kanan', 'depan', 'belakang'] };
  var OPPOSITE = { atas: 'bawah', bawah: 'atas', kiri: 'kanan', kanan: 'kiri', depan: 'belakang', belakang: 'depan' };
  function placeWords(pos, ref) {
    var r = REFS[ref];
    return {
      atas: ref === 'table' ? t('di atas @r', 'on the @r', { r: r }) : t('di atas @r', 'on top of the @r', { r: r }),
      bawah: t('di bawah @r', 'under the @r', { r: r }),
      kiri: t('di sebelah kiri @r', 'to the left of the @r', { r: r }),
      kanan: t('di sebelah kanan @r', 'to the right of the @r', { r: r }),
      depan: t('di depan @r', 'in front of the @r', { r: r }),
      belakang: t('di belakang @r', 'behind the @r', { r: r })
    }[pos];
  }
  function capital(x) {
    return function (l) { var s = N.T(x, l); return s.charAt(0).toUpperCase() + s.slice(1); };
  }
  // Where a thing at pos stands in a 360 x 250 scene, and whether the reference object is drawn over it.
  function placeAt(ref, pos) {
    if (pos === 'kiri') return { x: 52, y: 176 };
    if (pos === 'kanan') return { x: 308, y: 176 };
    if (ref === 'table') return pos === 'atas' ? { x: 180, y: 62 } : { x: 180, y: 174 };
    return { atas: { x: 192, y: 50 }, depan: { x: 180, y: 196 }, belakang: { x: 200, y: 62, under: true } }[pos];
  }
  function drawRef(s, ref) {
    var wood = { fill: '#a1887f', stroke: '#4e342e', 'stroke-width': 4, 'stroke-linejoin': 'round' };
    if (ref === 'table') {
      D.svg('rect', Object.assign({ x: 100, y: 96, width: 160, height: 16, rx: 4 }, wood), s);
      D.svg('rect', Object.assign({ x: 112, y: 112, width: 12, height: 98 }, wood), s);
      D.svg('rect', Object.assign({ x: 236, y: 112, width: 12, height: 98 }, wood), s);
    } else {
      var box = { stroke: '#6d4c41', 'stroke-width': 4, 'stroke-linejoin': 'round' };
      D.svg('path', Object.assign({ d: 'M120 96 L146 76 H266 L240 96Z', fill: '#e0b97a' }, box), s);
      D.svg('path', Object.assign({ d: 'M240 96 L266 76 V190 L240 210Z', fill: '#b8895a' }, box), s);
      D.svg('rect', Object.assign({ x: 120, y: 96, width: 120, height: 114, fill: '#d4a26a' }, box), s);
      D.svg('line', { x1: 180, y1: 96, x2: 180, y2: 130, stroke: '#8d6e63', 'stroke-width': 6 }, s);
    }
  }
  // One scene: every thing in list ({ kind, pos }) around the reference object, on a floor line.
  function drawPlaces(s, ref, list, scale) {
    var g = D.svg('g', { transform: 'scale(' + (scale || 1) + ')' }, s);
    D.svg('line', { x1: 6, y1: 212, x2: 354, y2: 212, stroke: '#90a4ae', 'stroke-width': 4, 'stroke-linecap': 'round' }, g);
    // A flat fish would float above what it lies on.
    var put = function (th) { var p = placeAt(ref, th.pos); D.icon(g, th.kind, p.x, p.y + (th.kind === 'fish' ? 9 : 0), 34); };
    list.filter(function (th) { return placeAt(ref, th.pos).under; }).forEach(put);
    drawRef(g, ref);
    list.filter(function (th) { return !placeAt(ref, th.pos).under; }).forEach(put);
  }
  function sceneWords(ref, list) {
    return function (l) {
      return list.map(function (th) { return N.T(capital(t('@k @p', 'the @k @p', { k: PLACE_THINGS[th.kind], p: placeWords(th.pos, ref) })), l); }).join('. ');
    };
  }
  function placeMistake(chosen, want) {
    if (OPPOSITE[want] !== chosen) return null;
    if (want === 'kiri' || want === 'kanan') {
      return mistake(t('Kiri dan kanan tertukar.', 'Left and right are swapped.'),
        t('Lihat dari tempatmu duduk. Kanan adalah sisi tangan kananmu.', 'Look from where you sit. Right is the side of your right hand.'));
    }
    if (want === 'depan' || want === 'belakang') {
      return mistake(t('Depan dan belakang tertukar.', 'In front and behind are swapped.'),
        t('Benda di depan terlihat utuh. Benda di belakang tertutup sebagian.', 'A thing in front is seen whole. A thing behind is partly hidden.'));
    }
    return mistake(t('Atas dan bawah tertukar.', 'On and under are swapped.'),
      t('Di atas berarti lebih tinggi dan menempel. Di bawah berarti lebih rendah.', 'On means higher up and resting on it. Under means lower down.'));
  }
  var PLACE_HINT = t('Cari meja atau kotaknya dulu. Lalu lihat benda itu: atas, bawah, kiri, kanan, depan, atau belakang?',
    'Find the table or the box first. Then look at the thing: on, under, left, right, in front or behind?');
  var PLACE_EXPLAIN = t('Kata letak memberi tahu di mana benda berada dibandingkan benda lain: di atas, di bawah, di depan, di belakang, di sebelah kiri, atau di sebelah kanan. Kiri dan kanan dilihat dari tempat kita memandang.',
    'Position words tell where a thing is compared with another thing: on, under, in front of, behind, to the left or to the right. Left and right are seen from where we look.');
  var SIDES_HOW = t('Kiri dan kanan: dilihat dari tempatmu.', 'Left and right: as you see them.');

  N.define('MA1033', {
    title: t('Kanan, Kiri, Depan, Belakang, Atas, Bawah', 'Right, Left, In Front, Behind, On, Under'),
    intro: t('Lihat gambarnya. Di mana bendanya?', 'Look at the picture. Where is the thing?'),
    make: function (R) {
      var ref = R.pick(['table', 'box']), places = REF_PLACES[ref];
      // Easy: one thing, two opposite places to choose from; medium: four places, or the picture that
      // shows a place; hard: two things around the same object, which one is at a place.
      var form = R.at(R.pick(['where', 'picture']), R.pick(['where', 'where', 'picture']), R.pick(['which', 'which', 'picture']));
      var want = R.pick(places), kind = R.pick(PLACE_KINDS), sides = want === 'kiri' || want === 'kanan';
      if (form === 'which') {
        // On top of the box and behind it would overlap in the drawing.
        var clash = function (p) { return p === want || (p === 'atas' || p === 'belakang') && (want === 'atas' || want === 'belakang'); };
        var other = R.pick(places.filter(function (p) { return !clash(p); }));
        if (R.chance(0.6) && places.indexOf(OPPOSITE[want]) >= 0) other = OPPOSITE[want];
        var kinds = R.shuffle(PLACE_KINDS).slice(0, 3), list = [{ kind: kinds[0], pos: want }, { kind: kinds[1], pos: other }];
        var o = R.options(kinds[0], [kinds[1], kinds[2]], 3);
        var sideQ = sides || other === 'kiri' || other === 'kanan';
        return {
          key: JSON.stringify(['which', ref, list, o.options]),
          text: t('Apa yang ada @p?', 'What is @p?', { p: placeWords(want, ref) }),
          how: sideQ ? SIDES_HOW : undefined,
          visual: function (box) { var s = D.box(box, 360, 250, '', 1.2); D.describe(s, sceneWords(ref, list)); drawPlaces(s, ref, list); },
          input: { kind: 'choice', answer: o.answer, options: o.options.map(function (k) {
            return { w: 110, h: 100, draw: function (s) { D.icon(s, k, 55, 50, 38); }, label: capital(PLACE_THINGS[k]) };
          }), mistake: function (i) {
            var k = o.options[i];
            if (k === kinds[1]) return placeMistake(other, want) || mistake(t('@K itu @p.', 'The @k is @p.', { K: capital(PLACE_THINGS[k]), k: PLACE_THINGS[k], p: placeWords(other, ref) }), PLACE_HINT);
            return mistake(t('Benda itu tidak ada pada gambar.', 'That thing is not in the picture.'), t('Pilih salah satu benda yang ada pada gambar.', 'Choose one of the things in the picture.'));
          } },
          hint: sideQ ? t('Kiri dan kanan dilihat dari tempatmu duduk. Angkat tangan kananmu: itulah sisi kanan.', 'Left and right are seen from where you sit. Raise your right hand: that is the right side.') : PLACE_HINT,
          solution: [t('@K @p.', 'The @k is @p.', { K: capital(PLACE_THINGS[kinds[1]]), k: PLACE_THINGS[kinds[1]], p: placeWords(other, ref) }),
            t('Yang ada @p adalah @k.', 'The thing @p is the @k.', { p: placeWords(want, ref), k: PLACE_THINGS[kinds[0]] }),
            t('Jawabannya @k.', 'The answer is @a.', { k: capital(PLACE_THINGS[kinds[0]]), a: capital(PLACE_THINGS[kinds[0]]) })],
          explain: PLACE_EXPLAIN
        };
      }
      if (form === 'picture') {
        var shown = R.level === 0 ? [want, OPPOSITE[want]].filter(function (p) { return places.indexOf(p) >= 0; }) : R.shuffle(places).slice(0, places.length === 4 ? 4 : 4);
        if (shown.indexOf(want) < 0) shown[0] = want;
        if (shown.length < 2) shown.push(R.pick(places.filter(function (p) { return p !== want; })));
        var op = R.options(want, shown.filter(function (p) { return p !== want; }), shown.length), letters = ['A', 'B', 'C', 'D'];
        var sideP = op.options.some(function (p) { return p === 'kiri' || p === 'kanan'; });
        return {
          key: JSON.stringify(['picture', ref, kind, op.options, op.answer]),
          text: t('Gambar mana yang menunjukkan @k @p?', 'Which picture shows the @k @p?', { k: PLACE_THINGS[kind], p: placeWords(want, ref) }),
          how: sideP ? SIDES_HOW : undefined,
          // The thing and the object the question is about, for a pupil who cannot read the question yet.
          visual: function (box) {
            var s = D.box(box, 330, 130, '', 1.2);
            D.describe(s, t('@K dan @r', 'The @k and the @r', { K: capital(PLACE_THINGS[kind]), k: PLACE_THINGS[kind], r: REFS[ref] }));
            D.icon(s, kind, 60, 70, 40);
            D.text(s, 150, 72, '?', { 'font-size': 56, 'font-weight': 'bold', fill: '#e5533d' });
            drawRef(D.svg('g', { transform: 'translate(150,10) scale(0.55) translate(0,-20)' }, s), ref);
          },
          input: { kind: 'choice', answer: op.answer, options: op.options.map(function (p, i) {
            return { w: 240, h: 150, draw: function (s) { drawPlaces(D.svg('g', { transform: 'translate(12,0)' }, s), ref, [{ kind: kind, pos: p }], 0.6); }, label: letters[i],
              alt: t('Gambar @x: @w', 'Picture @x: @w', { x: letters[i], w: sceneWords(ref, [{ kind: kind, pos: p }]) }) };
          }), mistake: function (i) { return placeMistake(op.options[i], want); } },
          hint: sideP ? t('Kiri dan kanan dilihat dari tempatmu duduk. Angkat tangan kananmu: itulah sisi kanan.', 'Left and right are seen from where you sit. Raise your right hand: that is the right side.') : PLACE_HINT,
          solution: [t('Cari gambar dengan @k @p.', 'Look for the picture with the @k @p.', { k: PLACE_THINGS[kind], p: placeWords(want, ref) }),
            t('Itu gambar @x.', 'That is picture @x.', { x: letters[op.answer] })],
          explain: PLACE_EXPLAIN
        };
      }
      var choices = R.level === 0 ? [want, OPPOSITE[want]] : places.slice();
      if (choices.some(function (p) { return places.indexOf(p) < 0; })) choices = [want, R.pick(places.filter(function (p) { return p !== want; }))];
      var ow = R.options(want, choices.filter(function (p) { return p !== want; }), choices.length);
      var sideW = ow.options.some(function (p) { return p === 'kiri' || p === 'kanan'; });
      var one = [{ kind: kind, pos: want }];
      return {
        key: JSON.stringify(['where', ref, kind, ow.options, ow.answer]),
        text: t('Di mana @k?', 'Where is the @k?', { k: PLACE_THINGS[kind] }),
        how: sideW ? SIDES_HOW : undefined,
        visual: function (box) { var s = D.box(box, 360, 250, '', 1.2); D.describe(s, sceneWords(ref, one)); drawPlaces(s, ref, one); },
        input: { kind: 'choice', answer: ow.answer, options: ow.options.map(function (p) { return capital(placeWords(p, ref)); }),
          mistake: function (i) { return placeMistake(ow.options[i], want); } },
        hint: sideW ? t('Kiri dan kanan dilihat dari tempatmu duduk. Angkat tangan kananmu: itulah sisi kanan.', 'Left and right are seen from where you sit. Raise your right hand: that is the right side.') : PLACE_HINT,
        solution: [t('Lihat @r, lalu lihat @k.', 'Look at the @r, then at the @k.', { r: REFS[ref], k: PLACE_THINGS[kind] }),
          t('@K ada @p.', 'The @k is @p.', { K: capital(PLACE_THINGS[kind]), k: PLACE_THINGS[kind], p: placeWords(want, ref) })],
        explain: PLACE_EXPLAIN
      };
    }
  });

  // ---------- comparing lengths directly ----------
  var STRIP_KINDS = [{ name: t('pensil', 'pencil'), many: t('pensil', 'pencils') }, { name: t('pita', 'ribbon'), many: t('pita', 'ribbons') },
    { name: t('tali', 'rope'), many: t('tali', 'ropes') }, { name: t('sedotan', 'straw'), many: t('sedotan', 'straws') }];
  var STRIP_COLORS = ['#e53935', '#1e88e5', '#43a047', '#fbc02d'];
  var STRIP_LETTERS = ['A', 'B', 'C'];
  var STRIP_NAMES = [t('merah', 'red'), t('biru', 'blue'), t('hijau', 'green')];
  // One long thing from x over len units, centred on y.
  function drawStrip(s, kind, x, y, len, color) {
    var a = { fill: color, stroke: '#334', 'stroke-width': 3, 'stroke-linejoin': 'round' };
    if (kind === 0) {
      D.svg('rect', Object.assign({ x: x, y: y - 16, width: len - 34, height: 32, rx: 4 }, a), s);
      D.svg('path', Object.assign({ d: 'M' + (x + len - 34) + ' ' + (y - 16) + ' L' + (x + len) + ' ' + y + ' L' + (x + len - 34) + ' ' + (y + 16) + 'Z' }, a, { fill: '#f5deb3' }), s);
      D.svg('path', { d: 'M' + (x + len - 12) + ' ' + (y - 6) + ' L' + (x + len) + ' ' + y + ' L' + (x + len - 12) + ' ' + (y + 6) + 'Z', fill: '#334' }, s);
    } else if (kind === 1) {
      D.svg('path', Object.assign({ d: 'M' + x + ' ' + (y - 14) + ' H' + (x + len) + ' L' + (x + len - 12) + ' ' + y + ' L' + (x + len) + ' ' + (y + 14) + ' H' + x + ' L' + (x + 12) + ' ' + y + 'Z' }, a), s);
    } else if (kind === 2) {
      D.svg('rect', Object.assign({ x: x, y: y - 9, width: len, height: 18, rx: 9 }, a), s);
      for (var k = x + 14; k < x + len - 8; k += 16) D.svg('line', { x1: k, y1: y - 8, x2: k + 8, y2: y + 8, stroke: '#334', 'stroke-width': 2 }, s);
    } else {
      D.svg('rect', Object.assign({ x: x, y: y - 8, width: len, height: 16, rx: 3 }, a, { fill: '#fff' }), s);
      for (var j = x + 10; j < x + len - 6; j += 24) D.svg('rect', { x: j, y: y - 7, width: 10, height: 14, fill: color }, s);
    }
  }

  N.define('MA1042', {
    title: t('Lebih Panjang atau Lebih Pendek?', 'Longer or Shorter?'),
    intro: t('Bandingkan mulai dari ujung kiri.', 'Compare them from the left ends.'),
    make: function (R) {
      // Easy: two things far apart in length, lined up at the left; medium: two or three, closer; hard:
      // three things that do not start at the same place, so the right ends alone can mislead.
      var n = R.at(2, R.pick([2, 3]), 3), kind = R.int(0, 3), U = 34, lens = [];
      while (lens.length < n) {
        var l = R.int(R.at(3, 3, 4), R.at(14, 14, 13));
        if (lens.every(function (m) { return Math.abs(m - l) >= R.at(4, 2, 1); })) lens.push(l);
      }
      var wantLong = R.chance(0.5), most = n > 2;
      var best = lens.indexOf(wantLong ? Math.max.apply(null, lens) : Math.min.apply(null, lens));
      var starts = lens.map(function () { return 0; });
      // Hard: the answer's right end is not the one that sticks out furthest (or least), so the right
      // ends alone mislead.
      if (R.level === 2) {
        var others = lens.filter(function (l, i) { return i !== best; });
        if (wantLong) {
          var o2 = (best + R.int(1, n - 1)) % n;
          starts[o2] = Math.min(8, lens[best] - lens[o2] + R.int(1, 3));
        } else {
          starts[best] = Math.min(8, Math.min.apply(null, others) - lens[best] + R.int(1, 3));
        }
      }
      var shift = starts.some(Boolean);
      var word = most ? (wantLong ? t('paling panjang', 'longest') : t('paling pendek', 'shortest')) : (wantLong ? t('lebih panjang', 'longer') : t('lebih pendek', 'shorter'));
      var thing = STRIP_KINDS[kind];
      var rightEnds = starts.map(function (st, i) { return st + lens[i]; });
      var trick = wantLong ? rightEnds.indexOf(Math.max.apply(null, rightEnds)) : rightEnds.indexOf(Math.min.apply(null, rightEnds));
      return {
        key: JSON.stringify([kind, lens, starts, wantLong]),
        text: most ? t('@T mana yang @w?', 'Which @t is the @w?', { T: capital(thing.name), t: thing.name, w: word }) : t('@T mana yang @w?', 'Which @t is @w?', { T: capital(thing.name), t: thing.name, w: word }),
        visual: function (box) {
          // As wide as the longest right end needs, so that the strips stay thick on a small screen.
          var cols = Math.max.apply(null, rightEnds) + 1, s = D.box(box, 70 + cols * U, n * 80 + 30);
          D.describe(s, function (l) {
            return lens.map(function (len, i) {
              return N.T(t('@x: @t @c', '@x: a @c @t', { x: STRIP_LETTERS[i], t: thing.name, c: [t('merah', 'red'), t('biru', 'blue'), t('hijau', 'green')][i] }), l) +
                N.T(shift ? t(', mulai @s petak dari kiri, panjangnya @n petak', ', starting @s squares from the left, @n squares long', { s: starts[i], n: len })
                  : t(', panjangnya @n petak', ', @n squares long', { n: len }), l);
            }).join('; ') + '.';
          });
          // A faint squared backing, so that lengths can also be counted.
          for (var c = 0; c <= cols; c++) D.svg('line', { x1: 70 + c * U, y1: 10, x2: 70 + c * U, y2: n * 80 + 20, stroke: '#e3e9f0', 'stroke-width': 2 }, s);
          lens.forEach(function (len, i) {
            var y = 50 + i * 80;
            D.text(s, 30, y, STRIP_LETTERS[i], { 'font-size': 40, 'font-weight': 'bold', fill: '#1f6fc5' });
            drawStrip(s, kind, 70 + starts[i] * U, y, len * U, STRIP_COLORS[i]);
          });
          if (!shift) D.svg('line', { x1: 70, y1: 8, x2: 70, y2: n * 80 + 22, stroke: '#e5533d', 'stroke-width': 3, 'stroke-dasharray': '6 6' }, s);
        },
        input: { kind: 'choice', answer: best, options: lens.map(function (len, i) {
          // A badge, not the thing itself: drawn the same length, the options would look equally long.
          return { w: 90, h: 80, draw: function (s) {
            D.svg('circle', { cx: 45, cy: 40, r: 34, fill: STRIP_COLORS[i], stroke: '#334', 'stroke-width': 3 }, s);
            D.text(s, 45, 43, STRIP_LETTERS[i], { 'font-size': 40, 'font-weight': 'bold', fill: '#fff' });
          }, label: capital(STRIP_NAMES[i]) };
        }), mistake: function (i) {
          if (shift && i === trick) return mistake(t('Ujung kanannya paling jauh, tetapi ujung kirinya tidak sejajar.', 'Its right end sticks out, but the left ends are not lined up.'),
            t('Hitung petak dari ujung kiri sampai ujung kanan setiap benda.', 'Count the squares from the left end to the right end of each thing.'));
          return wantLong ? mistake(t('Itu lebih pendek. Soalnya menanyakan yang lebih panjang.', 'That one is shorter. The question asks for the longer one.'),
            t('Yang lebih panjang mencapai lebih jauh jika ujung kirinya sejajar.', 'The longer one reaches further when the left ends are lined up.'))
            : mistake(t('Itu lebih panjang. Soalnya menanyakan yang lebih pendek.', 'That one is longer. The question asks for the shorter one.'),
              t('Yang lebih pendek berhenti lebih dulu jika ujung kirinya sejajar.', 'The shorter one stops first when the left ends are lined up.'));
        } },
        hint: shift ? t('Ujung kirinya tidak sejajar. Hitung petak dari ujung kiri sampai ujung kanan setiap benda.', 'The left ends are not lined up. Count the squares from the left end to the right end of each thing.')
          : wantLong ? t('Ujung kirinya sejajar. Lihat ujung kanan: mana yang paling jauh?', 'The left ends are lined up. Look at the right ends: which reaches furthest?')
            : t('Ujung kirinya sejajar. Lihat ujung kanan: mana yang berhenti paling dulu?', 'The left ends are lined up. Look at the right ends: which stops first?'),
        solution: [shift ? t('Panjangnya: @l petak.', 'Lengths: @l squares.', { l: lens.map(function (len, i) { return STRIP_LETTERS[i] + ' ' + len; }).join(', ') })
          : t('Ujung kirinya sejajar, jadi bandingkan ujung kanannya.', 'The left ends are lined up, so compare the right ends.'),
        most ? t('@t @x (@c) @w.', '@t @x (@c) is the @w.', { t: capital(thing.name), x: STRIP_LETTERS[best], c: STRIP_NAMES[best], w: word })
          : t('@t @x (@c) @w.', '@t @x (@c) is @w.', { t: capital(thing.name), x: STRIP_LETTERS[best], c: STRIP_NAMES[best], w: word })],
        explain: t('Untuk membandingkan panjang, letakkan benda berjajar dengan ujung kiri yang sejajar. Benda yang ujung kanannya lebih jauh adalah yang lebih panjang.',
          'To compare lengths, lay the things side by side with their left ends lined up. The one whose right end reaches further is the longer one.')
      };
    }
  });

  // ---------- comparing weights on a balance ----------
  var WEIGHT_THINGS = {
    apple: t('apel', 'apple'), orange: t('jeruk', 'orange'), banana: t('pisang', 'banana'), grape: t('anggur', 'bunch of grapes'),
    mango: t('mangga', 'mango'), ball: t('bola', 'ball'), fish: t('ikan', 'fish'), flower: t('bunga', 'flower')
  };
  var WEIGHT_KINDS = Object.keys(WEIGHT_THINGS);
  // A two-pan balance in a 400 x 270 drawing: tilt 1 puts the right pan down, -1 the left, 0 level.
  function drawTilt(s, x0, left, right, tilt) {
    var a = tilt * 12 * Math.PI / 180, cx = x0 + 200, cy = 60, L = 140;
    D.svg('path', { d: 'M' + cx + ' ' + cy + ' L' + (cx - 44) + ' 258 H' + (cx + 44) + 'Z', fill: '#8d6e63', stroke: '#4e342e', 'stroke-width': 3 }, s);
    var ends = [[cx - L * Math.cos(a), cy - L * Math.sin(a)], [cx + L * Math.cos(a), cy + L * Math.sin(a)]];
    D.svg('line', { x1: ends[0][0], y1: ends[0][1], x2: ends[1][0], y2: ends[1][1], stroke: '#5d4037', 'stroke-width': 12, 'stroke-linecap': 'round' }, s);
    D.svg('circle', { cx: cx, cy: cy, r: 9, fill: '#334' }, s);
    [left, right].forEach(function (th, i) {
      var ex = ends[i][0], ey = ends[i][1], py = ey + 120;
      D.svg('line', { x1: ex, y1: ey, x2: ex - 50, y2: py, stroke: '#607d8b', 'stroke-width': 3 }, s);
      D.svg('line', { x1: ex, y1: ey, x2: ex + 50, y2: py, stroke: '#607d8b', 'stroke-width': 3 }, s);
      D.svg('path', { d: 'M' + (ex - 62) + ' ' + py + ' H' + (ex + 62) + ' L' + (ex + 44) + ' ' + (py + 16) + ' H' + (ex - 44) + 'Z', fill: '#90a4ae', stroke: '#546e7a', 'stroke-width': 2 }, s);
      D.icon(s, th.kind, ex, py - th.r + 2, th.r);
    });
  }
  function tiltWords(left, right, tilt) {
    return t('Timbangan: di piring kiri @a, di piring kanan @b. @s', 'A balance: the @a on the left pan, the @b on the right pan. @s', {
      a: WEIGHT_THINGS[left.kind], b: WEIGHT_THINGS[right.kind],
      s: tilt === 0 ? t('Kedua piring sama tinggi.', 'Both pans are level.') : tilt < 0 ? t('Piring kiri turun.', 'The left pan is down.') : t('Piring kanan turun.', 'The right pan is down.') });
  }
  var WEIGHT_EXPLAIN = t('Pada timbangan, piring yang turun memuat benda yang lebih berat. Piring yang naik memuat benda yang lebih ringan. Jika kedua piring sama tinggi, bendanya sama berat. Benda yang besar belum tentu lebih berat.',
    'On a balance, the pan that goes down holds the heavier thing. The pan that goes up holds the lighter thing. When both pans are level, the things weigh the same. A big thing is not always heavier.');

  N.define('MA1043', {
    title: t('Mana yang Lebih Berat?', 'Which Is Heavier?'),
    intro: t('Piring yang turun memuat yang lebih berat.', 'The pan that goes down is heavier.'),
    make: function (R) {
      var kinds = R.shuffle(WEIGHT_KINDS).slice(0, 3), heavy = R.chance(0.5);
      var pic = function (k) { return { w: 110, h: 100, draw: function (s) { D.icon(s, k, 55, 50, 38); }, label: capital(WEIGHT_THINGS[k]) }; };
      // Easy: the heavier thing also looks bigger; medium: sizes tell nothing, and a level balance now and
      // then; hard: two balances and three things, and the heaviest one may look smallest.
      if (R.level === 2) {
        // kinds[0] is heaviest, kinds[1] in the middle, kinds[2] lightest.
        var flip1 = R.chance(0.5), flip2 = R.chance(0.5);
        var rs = [R.pick([24, 30]), 32, R.pick([36, 40])];
        var b1 = flip1 ? [{ kind: kinds[1], r: rs[1] }, { kind: kinds[0], r: rs[0] }] : [{ kind: kinds[0], r: rs[0] }, { kind: kinds[1], r: rs[1] }];
        var b2 = flip2 ? [{ kind: kinds[2], r: rs[2] }, { kind: kinds[1], r: rs[1] }] : [{ kind: kinds[1], r: rs[1] }, { kind: kinds[2], r: rs[2] }];
        var t1 = flip1 ? 1 : -1, t2 = flip2 ? 1 : -1, want = heavy ? kinds[0] : kinds[2];
        var o = R.options(want, kinds.filter(function (k) { return k !== want; }), 3);
        return {
          key: JSON.stringify(['two', kinds, flip1, flip2, heavy, o.options, rs]),
          text: heavy ? t('Mana yang paling berat?', 'Which is the heaviest?') : t('Mana yang paling ringan?', 'Which is the lightest?'),
          visual: function (box) {
            var s = D.box(box, 820, 270);
            D.describe(s, function (l) { return N.T(tiltWords(b1[0], b1[1], t1), l) + ' ' + N.T(tiltWords(b2[0], b2[1], t2), l); });
            drawTilt(s, 0, b1[0], b1[1], t1);
            drawTilt(s, 420, b2[0], b2[1], t2);
          },
          input: { kind: 'choice', answer: o.answer, options: o.options.map(pic), mistake: function (i) {
            var k = o.options[i];
            if (k === kinds[1]) return mistake(heavy ? t('@k lebih berat dari @c, tetapi lebih ringan dari @a.', 'The @k is heavier than the @c, but lighter than the @a.', { k: WEIGHT_THINGS[kinds[1]], a: WEIGHT_THINGS[kinds[0]], c: WEIGHT_THINGS[kinds[2]] })
              : t('@k lebih ringan dari @a, tetapi lebih berat dari @c.', 'The @k is lighter than the @a, but heavier than the @c.', { k: WEIGHT_THINGS[kinds[1]], a: WEIGHT_THINGS[kinds[0]], c: WEIGHT_THINGS[kinds[2]] }),
            t('@K ada pada kedua timbangan. Bandingkan kedua benda lain dengannya.', 'The @k is on both balances. Compare the other two things with it.', { K: capital(WEIGHT_THINGS[kinds[1]]), k: WEIGHT_THINGS[kinds[1]] }));
            return mistake(heavy ? t('Itu yang paling ringan.', 'That is the lightest.') : t('Itu yang paling berat.', 'That is the heaviest.'),
              t('Piring yang turun memuat benda yang lebih berat. Ukuran benda tidak menentukan.', 'The pan that goes down holds the heavier thing. The size of a thing does not decide.'));
          } },
          hint: t('@K ada pada kedua timbangan. Lihat piring mana yang turun pada setiap timbangan.', 'The @k is on both balances. See which pan goes down on each balance.', { K: capital(WEIGHT_THINGS[kinds[1]]), k: WEIGHT_THINGS[kinds[1]] }),
          solution: [t('Timbangan pertama: @a lebih berat dari @b.', 'First balance: the @a is heavier than the @b.', { a: WEIGHT_THINGS[kinds[0]], b: WEIGHT_THINGS[kinds[1]] }),
            t('Timbangan kedua: @b lebih berat dari @c.', 'Second balance: the @b is heavier than the @c.', { b: WEIGHT_THINGS[kinds[1]], c: WEIGHT_THINGS[kinds[2]] }),
            heavy ? t('Jadi yang paling berat adalah @a.', 'So the heaviest is the @a.', { a: WEIGHT_THINGS[kinds[0]] })
              : t('Jadi yang paling ringan adalah @c.', 'So the lightest is the @c.', { c: WEIGHT_THINGS[kinds[2]] })],
          explain: WEIGHT_EXPLAIN
        };
      }
      var same = R.level === 1 && R.chance(0.2), leftHeavy = R.chance(0.5);
      var rBig = R.pick([36, 40]), rSmall = R.level === 0 ? 26 : R.pick([26, 32, 36]);
      // kinds[0] is the heavier one (or both weigh the same).
      var hv = { kind: kinds[0], r: R.level === 0 ? rBig : R.pick([rBig, rSmall]) }, lt = { kind: kinds[1], r: R.level === 0 ? rSmall : R.pick([rBig, rSmall]) };
      var left = leftHeavy ? hv : lt, right = leftHeavy ? lt : hv, tilt = same ? 0 : leftHeavy ? -1 : 1;
      var opts = [left.kind, right.kind].map(pic);
      if (R.level === 1) opts.push(t('Sama berat', 'The same'));
      var answer = same ? 2 : (heavy === leftHeavy ? 0 : 1), got = [left, right][answer] || null;
      return {
        key: JSON.stringify(['one', left, right, tilt, heavy, R.level]),
        text: heavy ? t('Mana yang lebih berat?', 'Which is heavier?') : t('Mana yang lebih ringan?', 'Which is lighter?'),
        visual: function (box) {
          var s = D.box(box, 400, 270);
          D.describe(s, tiltWords(left, right, tilt));
          drawTilt(s, 0, left, right, tilt);
        },
        input: { kind: 'choice', answer: answer, options: opts, mistake: function (i) {
          if (i === 2) return mistake(t('Kedua piring tidak sama tinggi.', 'The pans are not level.'), t('Jika sama berat, kedua piring sama tinggi.', 'Things that weigh the same keep both pans level.'));
          if (same) return mistake(t('Kedua piring sama tinggi: tidak ada yang lebih berat.', 'Both pans are level: neither is heavier.'), t('Lihat tinggi kedua piring.', 'Look at how high both pans are.'));
          return mistake(heavy ? t('Piring itu naik, jadi bendanya lebih ringan.', 'That pan went up, so its thing is lighter.') : t('Piring itu turun, jadi bendanya lebih berat.', 'That pan went down, so its thing is heavier.'),
            t('Piring yang turun memuat benda yang lebih berat. Ukuran benda tidak menentukan.', 'The pan that goes down holds the heavier thing. The size of a thing does not decide.'));
        } },
        hint: t('Lihat piring mana yang turun.', 'See which pan goes down.'),
        solution: same ? [t('Kedua piring sama tinggi.', 'Both pans are level.'), t('Jadi keduanya sama berat.', 'So they weigh the same.')]
          : [t('Piring @s turun: @a lebih berat dari @b.', 'The @s pan is down: the @a is heavier than the @b.', { s: leftHeavy ? t('kiri', 'left') : t('kanan', 'right'), a: WEIGHT_THINGS[hv.kind], b: WEIGHT_THINGS[lt.kind] }),
            heavy ? t('Jadi yang lebih berat adalah @k.', 'So the heavier one is the @k.', { k: WEIGHT_THINGS[got.kind] })
              : t('Jadi yang lebih ringan adalah @k.', 'So the lighter one is the @k.', { k: WEIGHT_THINGS[got.kind] })],
        explain: WEIGHT_EXPLAIN
      };
    }
  });

  var TALLY_THINGS = [['apple', t('Apel', 'Apple'), t('apel', 'apples')], ['orange', t('Jeruk', 'Orange'), t('jeruk', 'oranges')],
    ['banana', t('Pisang', 'Banana'), t('pisang', 'bananas')], ['ball', t('Bola', 'Ball'), t('bola', 'balls')],
    ['star', t('Bintang', 'Star'), t('bintang', 'stars')], ['fish', t('Ikan', 'Fish'), t('ikan', 'fish')], ['flower', t('Bunga', 'Flower'), t('bunga', 'flowers')]];
  // Where objects of several kinds lie scattered over a board, chosen once with the question.
  function scatterLayout(R, kinds, counts) {
    var list = [];
    kinds.forEach(function (k, i) { for (var j = 0; j < counts[i]; j++) list.push(k); });
    var cols = Math.max(6, Math.ceil(Math.sqrt(list.length * 2.2))), rows = Math.ceil(list.length / cols) + 1;
    var spots = [];
    for (var c = 0; c < cols * rows; c++) spots.push(c);
    spots = R.shuffle(spots).slice(0, list.length);
    return { cols: cols, rows: rows, items: R.shuffle(list).map(function (k, i) { return [k, spots[i] % cols, Math.floor(spots[i] / cols), R.int(-8, 8), R.int(-8, 8)]; }) };
  }
  // The scattered objects; a tap ticks an object off, to help counting.
  function scattered(box, lay) {
    var G = 72, s = D.box(box, lay.cols * G + 20, lay.rows * G + 20, 'objects');
    D.describe(s, D.things(function (i) { return lay.items[i][0]; }, lay.items.length));
    lay.items.forEach(function (it) {
      var x = 10 + it[1] * G + G / 2 + it[3], y = 10 + it[2] * G + G / 2 + it[4];
      D.icon(s, it[0], x, y, 28);
      var hit = D.svg('circle', { cx: x, cy: y, r: 34, fill: 'transparent', class: 'tap' }, s);
      hit.addEventListener('pointerdown', function (ev) {
        ev.preventDefault();
        if (hit.getAttribute('data-done')) return;
        hit.setAttribute('data-done', '1');
        D.svg('path', { d: 'M' + (x - 14) + ' ' + y + ' l10 12 l20 -26', stroke: '#1e8a4c', 'stroke-width': 8, fill: 'none', 'stroke-linecap': 'round', 'pointer-events': 'none' }, s);
      });
    });
  }
  function tallyChart(box, rows) {
    var s = D.box(box, 560, rows.length * 80 + 20, 'tally');
    D.describe(s, t('Tabel turus: @l', 'Tally chart: @l', { l: function (l) {
      return rows.map(function (r) { return N.T(r[1], l) + ' ' + N.T(N.count(r[2], 'turus', 'tally mark'), l); }).join(', ');
    } }));
    rows.forEach(function (r, k) {
      var y = 50 + k * 80;
      D.svg('rect', { x: 4, y: y - 38, width: 552, height: 76, fill: k % 2 ? '#f4f7fb' : '#fff', stroke: '#ccd' }, s);
      D.icon(s, r[0], 40, y, 26);
      D.text(s, 76, y, r[1], { 'font-size': 28, 'text-anchor': 'start' });
      D.tallyMarks(s, 230, y, r[2], 52);
    });
  }

  N.define('MA1063', {
    title: t('Mencatat dengan Turus dan Piktogram', 'Recording with Tally Marks and Pictograms'),
    intro: t('Satu benda, satu turus.', 'One object, one tally mark.'),
    make: function (R) {
      // Easy: two kinds, up to five each; medium: three kinds, up to nine; hard: four kinds, up to twelve,
      // and pictograms where one picture stands for two.
      var things = R.shuffle(TALLY_THINGS).slice(0, R.at(2, 3, 4));
      var counts = things.map(function () { return R.int(R.at(1, 2, 3), R.at(5, 9, 12)); });
      var labels = things.map(function (x) { return x[1]; }), icons = things.map(function (x) { return x[0]; });
      var explain = t('Turus membantu mencatat sambil menghitung: satu garis untuk setiap benda, dan garis kelima dicoret miring sehingga mudah dihitung lima-lima. Piktogram menyajikan data yang sama dengan gambar.',
        'Tally marks help to record while counting: one mark for each object, and the fifth mark goes across the other four, so that they are easy to count in fives. A pictogram shows the same data with pictures.');
      var rowStep = function (i, what) {
        var n = counts[i], fives = Math.floor(n / 5), ones = n % 5;
        if (what === 'pictures2') {
          return t('@l: @f gambar utuh@h untuk @n anak, jadi @n.', '@l: @p@h for @c, so @n.',
            { l: labels[i], n: n, c: N.count(n, 'anak', 'child', 'children'), f: Math.floor(n / 2), p: N.count(Math.floor(n / 2), 'gambar', 'whole picture'), h: n % 2 ? t(' dan setengah gambar', ' and half a picture') : '' });
        }
        if (what === 'pictures') return t('@l: @n turus, jadi @n gambar.', '@l: @m, so @p.', { l: labels[i], n: n, m: N.count(n, 'turus', 'tally mark'), p: N.count(n, 'gambar', 'picture') });
        if (!fives) return t('@l: @n turus.', '@l: @p.', { l: labels[i], n: n, p: N.count(n, 'turus', 'tally mark') });
        if (!ones) return t('@l: @f ikat lima, semuanya @n.', '@l: @b, @n in all.', { l: labels[i], f: fives, n: n, b: N.count(fives, '', 'bundle of five', 'bundles of five') });
        return t('@l: @f ikat lima dan @o turus, semuanya @n.', '@l: @b and @m, @n in all.',
          { l: labels[i], f: fives, o: ones, n: n, b: N.count(fives, '', 'bundle of five', 'bundles of five'), m: N.count(ones, '', 'single mark') });
      };
      var kind = R.at(R.pick([0, 0, 1]), R.pick([0, 1, 2]), R.pick([0, 1, 2, 3]));
      if (kind >= 2) {
        // Making a pictogram from a tally chart: one picture for each, or (hard) for every two.
        var unit = kind === 3 ? 2 : 1;
        return {
          text: unit > 1 ? t('Tabel turus ini mencatat benda kesukaan anak-anak. Buatlah piktogramnya: 1 gambar untuk 2 anak.',
            'This tally chart records the children\u2019s favourite things. Make the pictogram: 1 picture for every 2 children.')
            : t('Tabel turus ini mencatat benda kesukaan anak-anak. Buatlah piktogramnya: 1 gambar untuk 1 anak.',
              'This tally chart records the children\u2019s favourite things. Make the pictogram: 1 picture for each child.'),
          how: unit > 1 ? t('Satu gambar untuk dua anak.', 'One picture for every two children.') : t('Buat satu gambar untuk setiap anak.', 'Draw one picture for each child.'),
          visual: function (box) { tallyChart(box, things.map(function (x, i) { return [x[0], x[1], counts[i]]; })); },
          input: { kind: 'tally', labels: labels, icons: icons, answer: counts, max: R.at(6, 10, 12), marks: false, picture: { unit: unit } },
          hint: unit > 1 ? t('Hitung turus setiap baris. Setiap 2 anak = 1 gambar; 1 anak sisa = setengah gambar.', 'Count the marks in each row. Every 2 children = 1 picture; 1 child left over = half a picture.')
            : t('Hitung turus setiap baris, lalu buat gambar sebanyak itu.', 'Count the marks in each row, then draw that many pictures.'),
          solution: things.map(function (x, i) { return rowStep(i, unit > 1 ? 'pictures2' : 'pictures'); }),
          explain: explain
        };
      }
      var both = kind === 1, lay = scatterLayout(R, icons, counts);
      // Room up to the next whole bundle of five above the largest count.
      var room = Math.ceil((Math.max.apply(null, counts) + 1) / 5) * 5;
      return {
        text: both ? t('Hitung setiap jenis benda. Buat turusnya; piktogramnya ikut tergambar.', 'Count each kind of object. Make its tally; the pictogram is drawn with it.')
          : t('Hitung setiap jenis benda, lalu buat turusnya di tabel.', 'Count each kind of object, then make its tally in the table.'),
        how: t('Buat satu turus untuk setiap benda.', 'Make one tally mark for each object.'),
        visual: function (box) { scattered(box, lay); },
        input: { kind: 'tally', labels: labels, icons: icons, answer: counts, max: room, picture: both ? { unit: 1 } : null },
        hint: t('Beri tanda pada benda yang sudah dihitung. Garis kelima dicoret miring.', 'Tick off each object once it is counted. The fifth mark goes across.'),
        solution: things.map(function (x, i) { return rowStep(i, 'marks'); }),
        explain: explain
      };
    }
  });
})();
