// Kelas 2 activities: place value and money to 1.000, multiplication and sharing, the equals sign,
// time, composing shapes and tally tables.
(function () {
  'use strict';
  var N = Numbara, t = N.t, D = N.draw, mistake = N.mistake;

  function join(list, l) { return list.map(function (x) { return N.T(x, l); }).join(', '); }
  function joined(list) { return { id: join(list, 'id'), en: join(list, 'en') }; }
  function group(n, sep) { return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, sep); }
  function rp(n) { return { id: 'Rp' + group(n, '.'), en: 'Rp' + group(n, ',') }; }

  function blocks(box, h, te, o) {
    var w = Math.max(200, h * 130 + te * 34 + Math.ceil(o / 5) * 40 + 60);
    var s = D.box(box, w, 140);
    D.describe(s, t('Balok bilangan: @h, @t, @o', 'Place value blocks: @h, @t, @o', { h: N.count(h, 'papan ratusan', 'hundred board'),
      t: N.count(te, 'batang puluhan', 'ten rod'), o: N.count(o, 'kubus satuan', 'unit cube') }));
    var x = 10;
    for (var i = 0; i < h; i++) {
      D.svg('rect', { x: x, y: 10, width: 120, height: 120, fill: '#42a5f5', stroke: '#1565c0', 'stroke-width': 2 }, s);
      for (var k = 1; k < 10; k++) {
        D.svg('line', { x1: x + k * 12, y1: 10, x2: x + k * 12, y2: 130, stroke: '#1565c0', 'stroke-width': 1 }, s);
        D.svg('line', { x1: x, y1: 10 + k * 12, x2: x + 120, y2: 10 + k * 12, stroke: '#1565c0', 'stroke-width': 1 }, s);
      }
      x += 130;
    }
    x += 10;
    for (var j = 0; j < te; j++) {
      D.svg('rect', { x: x, y: 10, width: 12, height: 120, fill: '#66bb6a', stroke: '#2e7d32', 'stroke-width': 2 }, s);
      for (var m = 1; m < 10; m++) D.svg('line', { x1: x, y1: 10 + m * 12, x2: x + 12, y2: 10 + m * 12, stroke: '#2e7d32', 'stroke-width': 1 }, s);
      x += 22;
    }
    x += 20;
    for (var u = 0; u < o; u++) {
      D.svg('rect', { x: x + Math.floor(u / 5) * 30, y: 118 - (u % 5) * 22, width: 18, height: 18, fill: '#ffca28', stroke: '#f57f17', 'stroke-width': 2 }, s);
    }
  }

  N.define('MA2011', {
    title: t('Ratusan, Puluhan, dan Satuan', 'Place Value Blocks'),
    intro: t('Papan 100, batang 10, kubus 1.', 'Board 100, rod 10, cube 1.'),
    make: function (R) {
      // Easy: up to three hundreds, no empty place; hard: a zero in the tens or the ones.
      var h = R.int(1, R.at(3, 9, 9)), te = R.int(R.at(1, 0, 0), 9), o = R.int(R.at(1, 0, 0), 9);
      if (R.level === 2 && te && o) { if (R.chance(0.5)) te = 0; else o = 0; }
      var n = h * 100 + te * 10 + o;
      var visual = function (box) { blocks(box, h, te, o); };
      var expl = t('Pada bilangan tiga angka, angka paling kiri menunjukkan ratusan, angka tengah puluhan, dan angka paling kanan satuan.',
        'In a three-digit number, the leftmost digit shows hundreds, the middle digit tens and the rightmost digit ones.');
      if (R.chance(0.5)) {
        return {
          text: t('Bilangan berapa yang ditunjukkan balok-balok ini?', 'Which number do these blocks show?'), visual: visual,
          input: { kind: 'number', answer: n },
          hint: t('Hitung papan (ratusan), batang (puluhan), dan kubus (satuan) masing-masing.', 'Count the boards (hundreds), the rods (tens) and the cubes (ones) separately.'),
          solution: [{ id: N.T(t('@h ratusan, @t puluhan, @o satuan.', '', { h: h, t: te, o: o }), 'id'), en: N.T(t('', '@h, @t, @o.', { h: N.count(h, '', 'hundred'), t: N.count(te, '', 'ten'), o: N.count(o, '', 'one') }), 'en') },
            t('$@h \\times 100 + @t \\times 10 + @o = @n$', '$@h \\times 100 + @t \\times 10 + @o = @n$', { h: h, t: te, o: o, n: n })],
          explain: expl
        };
      }
      var place = R.int(0, 2), digit = [h, te, o][place], value = digit * [100, 10, 1][place];
      var pname = [t('ratusan', 'hundreds'), t('puluhan', 'tens'), t('satuan', 'ones')][place];
      return {
        text: t('Pada bilangan @n, berapa nilai angka di tempat @p?', 'In the number @n, what is the value of the digit in the @p place?', { n: n, p: pname }),
        input: { kind: 'number', answer: value },
        hint: t('Angka @d berada di tempat @p. Kalikan dengan nilai tempatnya.', 'The digit @d is in the @p place. Multiply it by the value of that place.', { d: digit, p: pname }),
        solution: [t('$@n = @a + @b + @c$', '$@n = @a + @b + @c$', { n: n, a: h * 100, b: te * 10, c: o }),
          t('Angka di tempat @p adalah @d, nilainya $@d \\times @u = @v$.', 'The digit in the @p place is @d; its value is $@d \\times @u = @v$.', { p: pname, d: digit, u: [100, 10, 1][place], v: value })],
        explain: expl
      };
    }
  });

  function coins(box, list) {
    var s = D.box(box, list.length * 110 + 20, 130);
    D.describe(s, t('Uang logam: @l', 'Coins: @l', { l: list.map(function (c) { return 'Rp' + c; }).join(', ') }));
    list.forEach(function (c, i) {
      var x = 65 + i * 110, r = c === 500 ? 48 : c === 200 ? 44 : 40;
      D.svg('circle', { cx: x, cy: 65, r: r, fill: c === 500 ? '#d4a017' : '#c0c6cc', stroke: '#6d6d6d', 'stroke-width': 4 }, s);
      D.svg('circle', { cx: x, cy: 65, r: r - 9, fill: 'none', stroke: '#6d6d6d', 'stroke-width': 2 }, s);
      D.text(s, x, 67, String(c), { 'font-size': 28, 'font-weight': 'bold' });
    });
  }

  N.define('MA2012', {
    title: t('Berbelanja dengan Uang Rupiah', 'Shopping with Rupiah'),
    intro: t('Hitung uang logam dan uang kembalian.', 'Count coins and work out the change.'),
    make: function (R) {
      if (R.chance(0.5)) {
        var list = [], total = 0, count = R.int(2, R.at(3, 5, 6));
        while (list.length < count) {
          var c = R.pick(R.at([100, 500], [100, 200, 500], [100, 200, 500]));
          if (total + c <= 1000) { list.push(c); total += c; } else break;
        }
        list.sort(function (a, b) { return b - a; });
        return {
          text: t('Berapa rupiah jumlah uang logam ini?', 'How many rupiah are these coins worth altogether?'),
          visual: function (box) { coins(box, list); },
          input: { kind: 'number', answer: total, prefix: 'Rp' },
          hint: t('Mulai dari uang logam terbesar, lalu tambahkan satu per satu.', 'Start with the biggest coin, then add the coins one by one.'),
          solution: [t('$' + list.join(' + ') + ' = @s$', '$' + list.join(' + ') + ' = @s$', { s: total }),
            t('Jumlahnya @r.', 'Together they are @r.', { r: rp(total) })],
          explain: t('Menghitung uang sama dengan menjumlahkan nilai setiap uang logam. Mulai dari nilai terbesar supaya lebih mudah.',
            'Counting money means adding the value of every coin. Starting with the biggest value makes it easier.')
        };
      }
      var items = [[t('buku tulis', 'an exercise book'), 400, 800], [t('pensil', 'a pencil'), 200, 600], [t('penghapus', 'an eraser'), 100, 500],
        [t('roti', 'a bread roll'), 300, 900], [t('es lilin', 'an ice lolly'), 200, 500]];
      // Hard: prices in fifties.
      var it = R.pick(items), price = R.level === 2 ? R.int(it[1] / 50, it[2] / 50) * 50 + 50 : R.int(it[1] / 100, it[2] / 100) * 100, paid = 1000;
      if (R.level === 0) price = R.pick([500, 600, 700, 800, 900]) - R.pick([0, 100, 200, 300]);
      return {
        text: t('Harga @i adalah @p. Dina membayar dengan @b. Berapa uang kembaliannya?', 'The price of @i is @p. Dina pays with @b. How much change does she get?',
          { i: it[0], p: rp(price), b: rp(paid) }),
        input: { kind: 'number', answer: paid - price, prefix: 'Rp', op: { op: '-', a: paid, b: price } },
        hint: t('Kembalian = uang yang dibayar dikurangi harga.', 'Change = money paid minus the price.'),
        solution: [t('$@b - @p = @k$', '$@b - @p = @k$', { b: paid, p: price, k: paid - price }),
          t('Kembaliannya @k.', 'The change is @k.', { k: rp(paid - price) })],
        explain: t('Uang kembalian adalah sisa uang setelah membayar. Kita mencarinya dengan pengurangan, atau dengan menghitung naik dari harga sampai uang yang dibayar.',
          'Change is the money left over after paying. We find it by subtracting, or by counting up from the price to the money paid.')
      };
    }
  });

  function groups(box, g, k, kind) {
    var per = Math.min(k, 3), rows = Math.ceil(k / per), W = per * 56 + 30, H = rows * 56 + 30;
    var s = D.box(box, g * (W + 20) + 10, H + 20);
    D.describe(s, t('@g piring, masing-masing berisi @c', '@g plates, each with @c', { g: g, c: D.things(kind, k) }));
    for (var i = 0; i < g; i++) {
      var x0 = 10 + i * (W + 20);
      D.svg('rect', { x: x0, y: 10, width: W, height: H, rx: 28, fill: '#f1f8e9', stroke: '#7cb342', 'stroke-width': 4 }, s);
      for (var j = 0; j < k; j++) D.icon(s, kind, x0 + 43 + (j % per) * 56, 43 + Math.floor(j / per) * 56, 22);
    }
  }

  N.define('MA2021', {
    title: t('Penjumlahan Berulang', 'Multiplication as Repeated Addition'),
    intro: t('Jumlahkan kelompok yang sama besar.', 'Add up the equal groups.'),
    make: function (R) {
      var g = R.int(R.at(2, 2, 3), R.at(3, 5, 6)), k = R.int(R.at(2, 2, 4), R.at(5, 6, 9)), kind = R.pick(['apple', 'orange', 'star', 'flower']);
      var item = { apple: t('apel', 'apples'), orange: t('jeruk', 'oranges'), star: t('bintang', 'stars'), flower: t('bunga', 'flowers') }[kind];
      var sum = [];
      for (var i = 0; i < g; i++) sum.push(k);
      return {
        text: t('Ada @g piring, setiap piring berisi @k @i. $' + sum.join(' + ') + ' = @g \\times @k = ?$',
          'There are @g plates with @k @i on each. $' + sum.join(' + ') + ' = @g \\times @k = ?$', { g: g, k: k, i: item }),
        visual: function (box) { groups(box, g, k, kind); },
        input: { kind: 'number', answer: g * k, op: { op: 'x', a: g, b: k } },
        hint: t('Jumlahkan @k sebanyak @g kali.', 'Add @k, @g times.', { k: k, g: g }),
        solution: [t('@g kelompok, masing-masing @k.', '@g groups of @k.', { g: g, k: k }),
          t('$' + sum.join(' + ') + ' = @p$', '$' + sum.join(' + ') + ' = @p$', { p: g * k }),
          t('Jadi $@g \\times @k = @p$.', 'So $@g \\times @k = @p$.', { g: g, k: k, p: g * k })],
        explain: t('$@g \\times @k$ dibaca "@g kali @k" dan berarti @g kelompok yang masing-masing berisi @k.',
          '$@g \\times @k$ is read "@g times @k" and means @g groups of @k each.', { g: g, k: k })
      };
    }
  });

  N.define('MA2022', {
    title: t('Berbagi Sama Banyak', 'Sharing Equally'),
    intro: t('Bagikan sama banyak kepada setiap anak.', 'Share equally among the children.'),
    make: function (R) {
      var g = R.int(R.at(2, 2, 3), R.at(3, 5, 5)), each = R.int(R.at(2, 2, 4), R.at(5, 6, 8)), total = g * each, kind = R.pick(['apple', 'orange', 'star', 'ball']);
      var item = { apple: t('apel', 'apples'), orange: t('jeruk', 'oranges'), star: t('bintang', 'stars'), ball: t('bola', 'balls') }[kind];
      var names = ['Ani', 'Budi', 'Citra', 'Dodi', 'Eka'].slice(0, g);
      return {
        text: t('Ada @n @i dibagikan sama banyak kepada @g anak: @a. Setiap anak mendapat berapa?', '@n @i are shared equally among @g children: @a. How many does each child get?',
          { n: total, g: g, a: names.join(', '), i: item }),
        visual: function (box) {
          D.objectRows(box, kind, total, { perRow: 10, r: 24 });
          var s = D.box(box, g * 120, 110);
          D.describe(s, t('@g anak: @a', '@g children: @a', { g: g, a: names.join(', ') }));
          names.forEach(function (nm, i) { D.icon(s, 'person', 60 + i * 120, 45, 34); D.text(s, 60 + i * 120, 96, nm, { 'font-size': 24 }); });
        },
        input: { kind: 'number', answer: each, op: { op: ':', a: total, b: g } },
        hint: t('Berikan satu benda kepada setiap anak bergiliran sampai habis, lalu hitung bagian satu anak.', 'Give one object to each child in turn until none are left, then count one child\u2019s share.'),
        solution: [t('Setiap putaran membagikan @g benda.', 'Each round gives out @g objects.', { g: g }),
          t('$@g \\times @e = @n$, jadi ada @e putaran.', '$@g \\times @e = @n$, so there are @e rounds.', { g: g, e: each, n: total }),
          t('$@n : @g = @e$', '$@n : @g = @e$', { n: total, g: g, e: each })],
        explain: t('Pembagian berarti membagi sama banyak. Tanda ":" dibaca "dibagi". Pembagian adalah kebalikan dari perkalian.',
          'Division means sharing equally. The sign ":" is read "divided by". Division is the opposite of multiplication.')
      };
    }
  });

  N.define('MA2031', {
    title: t('Timbangan Seimbang', 'A Balanced Scale'),
    intro: t('Buat kedua sisi timbangan sama berat.', 'Make both sides of the scale equal.'),
    make: function (R) {
      var a = R.int(1, R.at(5, 12, 20)), b = R.int(1, R.at(4, 8, 15)), left = a + b, c = R.int(1, left - 1), x = left - c;
      return {
        text: t('Bilangan berapa yang membuat timbangan seimbang? $@a + @b = @c + \\square$', 'Which number makes the scale balance? $@a + @b = @c + \\square$', { a: a, b: b, c: c }),
        visual: function (box) { D.balance(box, t('$@a + @b$', '$@a + @b$', { a: a, b: b }), t('$@c + \\square$', '$@c + \\square$', { c: c })); },
        input: { kind: 'number', answer: x, traps: [
          { at: left, why: t('Itu nilai sisi kiri. Kotak hanya sebagian dari sisi kanan.', 'That is the value of the left side. The box is only part of the right side.'),
            hint: t('Sisi kanan: @c ditambah kotak harus @l. Berapa yang masih kurang?', 'Right side: @c plus the box must make @l. How much is still missing?', { c: c, l: left }) },
          { at: left + c, why: t('Kamu menambahkan @c, padahal @c sudah ada di sisi kanan.', 'You added @c, but @c is already on the right side.', { c: c }),
            hint: t('Kurangkan @c dari @l.', 'Take @c away from @l.', { c: c, l: left }) }] },
        hint: t('Hitung dulu sisi kiri. Sisi kanan harus sama dengan itu.', 'First work out the left side. The right side must equal it.'),
        solution: [t('Sisi kiri: $@a + @b = @l$.', 'Left side: $@a + @b = @l$.', { a: a, b: b, l: left }),
          t('Sisi kanan juga harus @l: $@c + \\square = @l$.', 'The right side must also be @l: $@c + \\square = @l$.', { c: c, l: left }),
          t('$\\square = @l - @c = @x$', '$\\square = @l - @c = @x$', { l: left, c: c, x: x })],
        explain: t('Tanda sama dengan tidak berarti "hasilnya adalah", tetapi "sama nilainya dengan". Kedua sisi harus bernilai sama.',
          'The equals sign does not mean "the answer is" but "has the same value as". Both sides must have the same value.')
      };
    }
  });

  function timeText(m) {
    var h = Math.floor(m / 60) || 12, mm = m % 60;
    return { id: h + '.' + (mm < 10 ? '0' : '') + mm, en: h + ':' + (mm < 10 ? '0' : '') + mm };
  }
  function timeWords(m) {
    var h = Math.floor(m / 60) || 12, mm = m % 60, nextH = h % 12 + 1;
    if (mm === 0) return t('tepat pukul @h', 'exactly @h o\u2019clock', { h: h });
    if (mm === 30) return t('setengah @n (pukul @h lewat 30 menit)', 'half past @h', { n: nextH, h: h });
    if (mm === 15) return t('pukul @h lewat seperempat', 'quarter past @h', { h: h });
    if (mm === 45) return t('pukul @n kurang seperempat', 'quarter to @n', { n: nextH });
    return t('pukul @h lewat @m menit', '@m minutes past @h', { h: h, m: mm });
  }
  var CLOCK_EXPLAIN = t('Jarum pendek menunjukkan jam, jarum panjang menunjukkan menit. Setiap angka pada jam berarti 5 menit untuk jarum panjang. Jika jarum panjang di angka 12, waktunya tepat jam; di angka 6 berarti lewat 30 menit.',
    'The short hand shows the hour and the long hand shows the minutes. Each number on the clock means 5 minutes for the long hand. When the long hand points at 12, it is exactly on the hour; at 6 it is 30 minutes past.');

  N.define('MA2041', {
    title: t('Jam Berapa Sekarang?', 'Telling Time'),
    intro: t('Jarum pendek: jam. Jarum panjang: menit.', 'Short hand: hours. Long hand: minutes.'),
    make: function (R) {
      // Easy: on the hour and half past; medium: also quarters and five minutes; hard: any five minutes.
      var h = R.int(1, 12), m = R.pick(R.at([0, 30], [0, 0, 30, 30, 15, 45, 5, 10, 20, 25, 35, 40, 50, 55], [5, 10, 15, 20, 25, 35, 40, 45, 50, 55])), tm = (h % 12) * 60 + m;
      var steps = [t('Jarum pendek menunjuk @h atau sedikit lewat @h.', 'The short hand points at @h or a little past @h.', { h: h }),
        t('Jarum panjang menunjuk angka @k, artinya @m menit.', 'The long hand points at @k, which means @m minutes.', { k: m === 0 ? 12 : m / 5, m: m }),
        t('Jadi waktunya @w (@d).', 'So the time is @d (@w).', { w: timeWords(tm), d: timeText(tm) })];
      if (R.chance(0.5)) {
        return {
          text: t('Aturlah jam sehingga menunjukkan pukul @d.', 'Set the clock to show @d.', { d: timeText(tm) }),
          how: t('Atur jarum panjang dan pendek, lalu Periksa.', 'Set the long and short hands, then Check.'),
          input: { kind: 'clock', answer: h + ':' + (m < 10 ? '0' : '') + m, step: 5 },
          hint: t('Letakkan jarum panjang dulu: @m menit berarti angka @k. Lalu jarum pendek di dekat angka @h.', 'Place the long hand first: @m minutes means the number @k. Then put the short hand near @h.', { m: m, k: m === 0 ? 12 : m / 5, h: h }),
          solution: steps, explain: CLOCK_EXPLAIN
        };
      }
      var wrongs = [(tm + 60) % 720, (tm + 690) % 720, ((m / 5) % 12) * 60 + h * 5 % 60, (tm + 30) % 720];
      var o = R.options(tm, wrongs.filter(function (w) { return w !== tm; }));
      var swapped = wrongs[2];
      return {
        text: t('Jam berapa yang ditunjukkan jam ini?', 'What time does this clock show?'),
        visual: function (box) { D.clockFace(D.box(box, 400, 400, 'clock'), { time: tm }); },
        input: { kind: 'choice', options: o.options.map(timeText), answer: o.answer,
          mistake: function (i) {
            var w = o.options[i];
            if (w === swapped) return mistake(t('Jarum jam dan jarum menit tertukar.', 'The hour hand and the minute hand are swapped.'),
              t('Jarum pendek menunjukkan jam, jarum panjang menunjukkan menit.', 'The short hand shows the hour, the long hand the minutes.'));
            if (w % 60 === m) return mistake(t('Menitnya benar, tetapi jamnya selisih satu.', 'The minutes are right, but the hour is one out.'),
              t('Jarum pendek bergerak pelan di antara dua angka: jamnya adalah angka yang sudah dilewatinya.', 'The short hand moves slowly between two numbers: the hour is the number it has passed.'));
            if (Math.floor(w / 60) === Math.floor(tm / 60)) return mistake(t('Jamnya benar, tetapi menitnya tidak.', 'The hour is right, but the minutes are not.'),
              t('Setiap angka pada jam bernilai 5 menit untuk jarum panjang.', 'Each number on the clock is worth 5 minutes for the long hand.'));
            return null;
          } },
        hint: t('Lihat jarum pendek dulu untuk jamnya, lalu jarum panjang untuk menitnya.', 'Look at the short hand first for the hour, then the long hand for the minutes.'),
        solution: steps, explain: CLOCK_EXPLAIN
      };
    }
  });

  var TASKS = [t('belajar', 'studies'), t('bermain sepak bola', 'plays football'), t('membantu ibu di kebun', 'helps in the garden'),
    t('berlatih menari', 'practises dancing'), t('membaca buku', 'reads a book')];
  N.define('MA2042', {
    title: t('Lama Kegiatan', 'How Long Does It Take?'),
    intro: t('Hitung waktu dari mulai sampai selesai.', 'Count the time from start to finish.'),
    make: function (R) {
      // Easy: whole hours from the hour; hard: minutes that pass the full hour.
      var task = R.pick(TASKS), inHours = R.chance(R.at(0.7, 0.5, 0.3));
      var start = R.int(1, 8) * 60 + (inHours ? R.at(0, R.pick([0, 30]), R.pick([0, 30])) : R.pick(R.at([0], [0, 15, 30], [30, 40, 45, 50]))),
        len = inHours ? R.int(1, R.at(3, 4, 5)) * 60 : R.pick(R.at([15, 30, 45], [15, 30, 45, 20, 40, 10, 25], [20, 25, 35, 40, 50, 55]));
      var end = start + len;
      return {
        text: t('Raka @k mulai pukul @a dan selesai pukul @b. Berapa @u lamanya?', 'Raka @k from @a to @b. How many @u does it take?',
          { k: task, a: timeText(start), b: timeText(end % 720), u: inHours ? t('jam', 'hours') : t('menit', 'minutes') }),
        visual: function (box) {
          [[start, t('Mulai', 'Start')], [end % 720, t('Selesai', 'Finish')]].forEach(function (p) {
            var s = D.box(box, 400, 440, 'clock');
            D.clockFace(s, { time: p[0] });
            D.describe(s, t('@p: jam menunjukkan @w', '@p: a clock showing @w', { p: p[1], w: function (l) { return D.time(p[0], l); } }));
            D.text(s, 200, 420, p[1], { 'font-size': 32, 'font-weight': 'bold' });
          });
        },
        input: { kind: 'number', answer: inHours ? len / 60 : len, unit: inHours ? t('jam', 'hours') : t('menit', 'minutes'),
          traps: inHours ? [] : [{ at: len / 5, why: t('Itu banyak angka yang dilewati jarum panjang, belum menitnya.', 'That is how many numbers the long hand passed, not yet the minutes.'),
            hint: t('Setiap angka bernilai 5 menit: kalikan dengan 5.', 'Each number is worth 5 minutes: multiply by 5.') }] },
        hint: inHours ? t('Hitung berapa kali jarum pendek berpindah satu angka dari waktu mulai sampai selesai.', 'Count how many times the short hand moves on by one number from start to finish.')
          : t('Setiap angka yang dilewati jarum panjang berarti 5 menit.', 'Each number the long hand passes means 5 minutes.'),
        solution: inHours ? [t('Dari pukul @a sampai pukul @b.', 'From @a to @b.', { a: timeText(start), b: timeText(end % 720) }),
          t('Jarum pendek berpindah @n angka, jadi lamanya @n jam.', 'The short hand moves on @c, so it takes @h.', { n: len / 60, c: N.count(len / 60, '', 'number'), h: N.count(len / 60, '', 'hour') })]
          : [t('Jarum panjang bergerak dari angka @x ke angka @y.', 'The long hand moves from @x to @y.', { x: (start % 60) / 5 || 12, y: (end % 60) / 5 || 12 }),
            t('Itu @s langkah angka, dan $@s \\times 5 = @m$ menit.', 'That is @s number steps, and $@s \\times 5 = @m$ minutes.', { s: len / 5, m: len })],
        explain: t('Untuk mencari lama kegiatan, hitung dari waktu mulai sampai waktu selesai. 1 jam = 60 menit.',
          'To find how long something takes, count from the start time to the finish time. 1 hour = 60 minutes.')
      };
    }
  });

  N.define('MA2051', {
    title: t('Membuat Gambar dari Kepingan Tangram', 'Making Pictures from Tangram Pieces'),
    intro: t('Hitung kepingan persegi dan segitiga.', 'Count the square and triangle pieces.'),
    make: function (R) {
      var cols = R.int(R.at(2, 3, 4), R.at(3, 5, 6)), rows = R.int(2, R.at(2, 3, 3)), cells = [];
      for (var y = 0; y < rows; y++) for (var x = 0; x < cols; x++) if (R.chance(0.8) || (x === 0 && y === 0)) cells.push({ x: x, y: y, split: R.int(0, 2) });
      var tri = 0, sq = 0;
      cells.forEach(function (c) { if (c.split) tri += 2; else sq += 1; });
      var askTri = R.chance(0.6), askAll = !askTri && R.chance(0.5);
      var answer = askTri ? tri : askAll ? tri + sq : sq;
      var colors = ['#ef5350', '#42a5f5', '#66bb6a', '#ffca28', '#ab47bc', '#26a69a', '#ff7043'];
      return {
        key: JSON.stringify([cells, askTri, askAll]),
        text: askTri ? t('Berapa keping segitiga yang dipakai?', 'How many triangle pieces are used?')
          : askAll ? t('Berapa keping yang dipakai seluruhnya?', 'How many pieces are used altogether?')
            : t('Berapa keping persegi yang dipakai?', 'How many square pieces are used?'),
        visual: function (box) {
          var U = 100, s = D.box(box, cols * U + 20, rows * U + 20), k = 0;
          D.describe(s, function (l) {
            var lines = [];
            for (var y = 0; y < rows; y++) {
              var row = [];
              for (var x = 0; x < cols; x++) {
                var c = cells.filter(function (e) { return e.x === x && e.y === y; })[0];
                row.push(N.T(!c ? t('kosong', 'empty') : c.split ? t('2 segitiga', '2 triangles') : t('persegi', 'a square'), l));
              }
              lines.push(N.T(t('baris @r: @l', 'row @r: @l', { r: y + 1, l: row.join(', ') }), l));
            }
            return N.T(t('Gambar dari petak-petak, dari kiri ke kanan', 'A picture made of squares, from left to right'), l) + '; ' + lines.join('; ');
          });
          cells.forEach(function (c) {
            var x0 = 10 + c.x * U, y0 = 10 + c.y * U, a = { stroke: '#263238', 'stroke-width': 4, 'stroke-linejoin': 'round' };
            if (!c.split) D.svg('rect', Object.assign({ x: x0, y: y0, width: U, height: U, fill: colors[k++ % 7] }, a), s);
            else if (c.split === 1) {
              D.svg('path', Object.assign({ d: 'M' + x0 + ' ' + y0 + ' h' + U + ' L' + x0 + ' ' + (y0 + U) + 'Z', fill: colors[k++ % 7] }, a), s);
              D.svg('path', Object.assign({ d: 'M' + (x0 + U) + ' ' + y0 + ' v' + U + ' h' + -U + 'Z', fill: colors[k++ % 7] }, a), s);
            } else {
              D.svg('path', Object.assign({ d: 'M' + x0 + ' ' + y0 + ' h' + U + ' v' + U + 'Z', fill: colors[k++ % 7] }, a), s);
              D.svg('path', Object.assign({ d: 'M' + x0 + ' ' + y0 + ' v' + U + ' h' + U + 'Z', fill: colors[k++ % 7] }, a), s);
            }
          });
        },
        input: { kind: 'number', answer: answer },
        hint: t('Setiap warna adalah satu keping. Segitiga punya 3 sudut, persegi punya 4 sudut.', 'Each colour is one piece. A triangle has 3 corners, a square has 4.'),
        solution: [t('Keping persegi: @s.', 'Square pieces: @s.', { s: sq }), t('Keping segitiga: @t.', 'Triangle pieces: @t.', { t: tri }),
          askAll ? t('Seluruhnya: $@s + @t = @a$ keping.', 'Altogether: $@s + @t = @a$ pieces.', { s: sq, t: tri, a: tri + sq })
            : t('Jawabannya @a keping.', 'The answer is @p.', { a: answer, p: N.count(answer, '', 'piece') })],
        explain: t('Dua segitiga yang sama besar dapat disusun menjadi sebuah persegi. Tangram adalah permainan dari Tiongkok dengan 7 kepingan: 5 segitiga, 1 persegi, dan 1 jajargenjang.',
          'Two equal triangles can be put together to make a square. Tangram is a puzzle from China with 7 pieces: 5 triangles, 1 square and 1 parallelogram.')
      };
    }
  });

  function tally(s, x, y, n) {
    for (var i = 0; i < n; i++) {
      var grp = Math.floor(i / 5), k = i % 5, gx = x + grp * 90;
      if (k < 4) D.svg('line', { x1: gx + k * 16, y1: y - 24, x2: gx + k * 16, y2: y + 24, stroke: '#263238', 'stroke-width': 5, 'stroke-linecap': 'round' }, s);
      else D.svg('line', { x1: gx - 10, y1: y + 18, x2: gx + 58, y2: y - 18, stroke: '#c62828', 'stroke-width': 5, 'stroke-linecap': 'round' }, s);
    }
  }
  var COLOR_NAMES = [t('Merah', 'Red'), t('Biru', 'Blue'), t('Hijau', 'Green'), t('Kuning', 'Yellow'), t('Ungu', 'Purple')];
  N.define('MA2061', {
    title: t('Mencatat Data dengan Turus', 'Recording Data with Tally Marks'),
    intro: t('Satu turus satu anak; satu ikat lima.', 'One tally mark, one child; a bundle, five.'),
    make: function (R) {
      var cats = R.shuffle(COLOR_NAMES).slice(0, 4), vals = cats.map(function () { return R.int(R.at(1, 1, 6), R.at(9, 14, 19)); });
      var i = R.int(0, 3), askTotal = R.chance(0.25);
      var total = vals.reduce(function (a, b) { return a + b; }, 0);
      var fives = Math.floor(vals[i] / 5), ones = vals[i] % 5;
      return {
        key: JSON.stringify([vals, i, askTotal]),
        text: askTotal ? t('Berapa anak yang memilih seluruhnya?', 'How many children chose altogether?')
          : t('Berapa anak yang memilih warna @c?', 'How many children chose @c?', { c: cats[i] }),
        visual: function (box) {
          var s = D.box(box, 620, cats.length * 70 + 20, 'tally');
          D.describe(s, t('Tabel turus: @l', 'Tally chart: @l', { l: function (l) {
            return cats.map(function (c, k) { return N.T(c, l) + ' ' + N.T(N.count(vals[k], 'turus', 'tally mark'), l); }).join(', ');
          } }));
          cats.forEach(function (c, k) {
            var y = 45 + k * 70;
            D.svg('rect', { x: 4, y: y - 34, width: 612, height: 68, fill: k % 2 ? '#f4f7fb' : '#fff', stroke: '#ccd' }, s);
            D.text(s, 90, y, c, { 'font-size': 28 });
            tally(s, 200, y, vals[k]);
          });
        },
        input: { kind: 'number', answer: askTotal ? total : vals[i] },
        hint: t('Hitung ikatan lima-lima dulu (5, 10, 15), lalu tambahkan turus yang sisa.', 'Count the bundles of five first (5, 10, 15), then add the single marks left over.'),
        solution: askTotal ? [t('Banyak anak per warna: @l.', 'Children per colour: @l.', { l: vals.join(', ') }),
          t('$' + vals.join(' + ') + ' = @t$', '$' + vals.join(' + ') + ' = @t$', { t: total })]
          : [t('Baris @c: @f ikat lima dan @o turus.', 'Row @c: @b of five and @m.', { c: cats[i], f: fives, o: ones, b: N.count(fives, '', 'bundle'), m: N.count(ones, '', 'single mark') }),
            t('$@f \\times 5 + @o = @v$', '$@f \\times 5 + @o = @v$', { f: fives, o: ones, v: vals[i] })],
        // The answer's own row is drawn; a total needs every row.
        explain: t('Turus memudahkan mencatat data saat menghitung. Setiap garis kelima dicoret miring sehingga terbentuk ikatan lima yang mudah dihitung.',
          'Tally marks make it easy to record data while counting. Every fifth mark is drawn across the other four, making bundles of five that are quick to count.')
      };
    }
  });

  // Numbers to put in order: shuffled until they are not in the asked order yet.
  function unordered(R, list, desc) {
    var right = list.slice().sort(function (a, b) { return desc ? b - a : a - b; }).join();
    var shown = R.shuffle(list);
    for (var i = 0; i < 20 && shown.join() === right; i++) shown = R.shuffle(list);
    return shown.join() === right ? shown.slice(1).concat(shown[0]) : shown;
  }
  // The indices of the cards in the order their values give.
  function cardsIn(list, order) { var used = {}; return order.map(function (x) { var i = list.indexOf(x); while (used[i]) i = list.indexOf(x, i + 1); used[i] = true; return i; }); }

  N.define('MA2014', {
    title: t('Mengurutkan Bilangan sampai 100', 'Ordering Numbers to 100'),
    intro: t('Geser kartu sampai urut.', 'Drag the cards into order.'),
    make: function (R) {
      // Easy: three numbers to 50, smallest first; medium: four to 100 either way; hard: five numbers
      // with the same digits swapped or the same tens, either way.
      var n = R.at(3, 4, 5), desc = R.level > 0 && R.chance(0.5), list = [], seen = {};
      var add = function (x) { if (x >= 1 && x <= 100 && !seen[x]) { seen[x] = true; list.push(x); } };
      if (R.level === 2) {
        var a = R.int(1, 8), b = R.int(a + 1, 9);
        add(10 * a + b); add(10 * b + a);
        var tens = R.int(2, 9);
        while (list.length < n) add(R.chance(0.5) ? 10 * tens + R.int(0, 9) : 10 * R.int(1, 9) + R.pick([a, b]));
      } else {
        while (list.length < n) add(R.int(1, R.at(50, 100, 100)));
      }
      var shown = unordered(R, list, desc);
      var sorted = list.slice().sort(function (x, y) { return desc ? y - x : x - y; });
      var byOnes = list.slice().sort(function (x, y) { return desc ? y % 10 - x % 10 || y - x : x % 10 - y % 10 || x - y; });
      var traps = [];
      if (byOnes.join() !== sorted.join()) {
        traps.push({ at: cardsIn(shown, byOnes), why: t('Kamu mengurutkan menurut satuannya.', 'You ordered by the ones digit.'),
          hint: t('Bandingkan puluhannya dulu. Satuan hanya dibandingkan jika puluhannya sama.', 'Compare the tens first. Look at the ones only when the tens are the same.') });
      }
      var sign = desc ? '>' : '<';
      return {
        text: desc ? t('Urutkan bilangan dari yang terbesar sampai yang terkecil.', 'Put the numbers in order from the largest to the smallest.')
          : t('Urutkan bilangan dari yang terkecil sampai yang terbesar.', 'Put the numbers in order from the smallest to the largest.'),
        how: desc ? t('Geser kartu: terbesar di kiri.', 'Drag the cards: largest on the left.')
          : t('Geser kartu: terkecil di kiri.', 'Drag the cards: smallest on the left.'),
        input: { kind: 'order', items: shown, order: desc ? 'desc' : 'asc', traps: traps },
        hint: t('Bandingkan puluhannya dulu. Jika puluhannya sama, bandingkan satuannya.', 'Compare the tens first. If the tens are the same, compare the ones.'),
        solution: [t('Puluhan: @p.', 'Tens: @p.', { p: shown.map(function (x) { return x + ' \u2192 ' + Math.floor(x / 10); }).join(', ') }),
          desc ? t('Yang terbesar punya puluhan paling banyak. Jika puluhannya sama, satuan yang lebih besar lebih dulu.', 'The largest has the most tens. When the tens are the same, the larger ones digit comes first.')
            : t('Yang terkecil punya puluhan paling sedikit. Jika puluhannya sama, satuan yang lebih kecil lebih dulu.', 'The smallest has the fewest tens. When the tens are the same, the smaller ones digit comes first.'),
          t('Urutannya: $@s$', 'The order: $@s$', { s: sorted.join(' ' + sign + ' ') })],
        explain: t('Bilangan dua angka dibandingkan dari puluhannya: 40 lebih besar daripada 39 karena 4 puluhan lebih banyak daripada 3 puluhan.',
          'Two-digit numbers are compared by their tens first: 40 is more than 39 because 4 tens are more than 3 tens.')
      };
    }
  });

  // ---------- tens and ones to 100 ----------
  function capital(x) {
    return function (l) { var s = N.T(x, l); return s.charAt(0).toUpperCase() + s.slice(1); };
  }
  // A number to 100 for a level: easy to 50 with no empty place; medium to 99; hard with a zero in the
  // ones, or close to 100 (100 itself as ten tens).
  function twoDigit(R) {
    if (R.level === 0) return R.int(1, 4) * 10 + R.int(1, 9);
    if (R.level === 1) return R.int(2, 9) * 10 + R.int(1, 9);
    return R.pick([R.int(1, 9) * 10, R.int(1, 9) * 10, R.int(91, 99), 100, R.int(1, 9) * 10 + R.int(1, 9)]);
  }
  function tensOnes(n) { return { te: Math.floor(n / 10), o: n % 10 }; }
  // "4 puluhan dan 7 satuan" / "4 tens and 7 ones".
  function tensOnesWords(te, o) {
    return { id: te + ' puluhan dan ' + o + ' satuan', en: N.T(N.count(te, '', 'ten'), 'en') + ' and ' + N.T(N.count(o, '', 'one'), 'en') };
  }
  var TENS_EXPLAIN = t('Pada bilangan dua angka, angka kiri menunjukkan puluhan dan angka kanan satuan. Satu batang puluhan sama dengan 10 kubus satuan; 10 puluhan sama dengan 100.',
    'In a two-digit number, the left digit shows the tens and the right digit the ones. One ten rod is the same as 10 unit cubes; 10 tens make 100.');
  function swapTrap(n, te, o) {
    var swapped = o * 10 + te;
    return swapped !== n && o > 0 ? [{ at: swapped, why: t('Puluhan dan satuannya tertukar.', 'The tens and the ones are swapped.'),
      hint: t('Tulis banyak batang (puluhan) dulu, lalu banyak kubus (satuan).', 'Write the number of rods (tens) first, then the number of cubes (ones).') }] : [];
  }

  N.define('MA2013', {
    title: t('Puluhan dan Satuan sampai 100', 'Tens and Ones up to 100'),
    intro: t('Satu batang 10, satu kubus 1.', 'One rod is 10, one cube is 1.'),
    make: function (R) {
      var n = twoDigit(R), p = tensOnes(n), te = p.te, o = p.o;
      var visual = function (box) { blocks(box, 0, te, o); };
      var form = R.pick(['read', 'read', 'tens', 'name']);
      if (form === 'read') {
        var traps = swapTrap(n, te, o);
        if (te + o !== n && te > 1) traps.push({ at: te + o, why: t('Kamu menghitung satu batang sebagai 1.', 'You counted each rod as 1.'),
          hint: t('Satu batang berisi 10 kubus. Hitung batangnya sepuluh-sepuluh: 10, 20, 30, …', 'One rod holds 10 cubes. Count the rods in tens: 10, 20, 30, …') });
        return {
          text: t('Bilangan berapa yang ditunjukkan balok ini?', 'Which number do these blocks show?'), visual: visual,
          input: { kind: 'number', answer: n, traps: traps },
          hint: t('Hitung batangnya sepuluh-sepuluh, lalu tambahkan kubusnya satu-satu.', 'Count the rods in tens, then add the cubes one by one.'),
          solution: [tensOnesWords(te, o),
            t('$@a + @b = @n$', '$@a + @b = @n$', { a: te * 10, b: o, n: n })],
          explain: TENS_EXPLAIN
        };
      }
      if (form === 'tens') {
        var askTens = R.chance(0.5) || o === 0 && n !== 100;
        if (n === 100) askTens = true;
        var want = askTens ? te : o;
        var tr = [];
        if (askTens && te * 10 !== want) tr.push({ at: te * 10, why: t('Itu nilai puluhannya. Soalnya menanyakan banyak puluhan.', 'That is the value of the tens. The question asks how many tens.'),
          hint: t('@v adalah @t puluhan.', '@v is @c.', { v: te * 10, t: te, c: N.count(te, '', 'ten') }) });
        if (o !== te) tr.push({ at: askTens ? o : te, why: askTens ? t('Itu banyak satuan, bukan puluhan.', 'That is the number of ones, not tens.') : t('Itu banyak puluhan, bukan satuan.', 'That is the number of tens, not ones.'),
          hint: t('Angka kiri adalah puluhan, angka kanan satuan.', 'The left digit is the tens, the right digit the ones.') });
        return {
          text: askTens ? t('Ada berapa puluhan pada bilangan @n?', 'How many tens are there in @n?', { n: n }) : t('Ada berapa satuan pada bilangan @n?', 'How many ones are there in @n?', { n: n }),
          input: { kind: 'number', answer: want, traps: tr },
          hint: n === 100 ? t('100 sama dengan 10 batang puluhan.', '100 is the same as 10 ten rods.') : t('Angka kiri adalah puluhan, angka kanan satuan.', 'The left digit is the tens, the right digit the ones.'),
          solution: [t('$@n = @a + @b$', '$@n = @a + @b$', { n: n, a: te * 10, b: o }),
            n === 100 ? t('100 adalah @w.', '100 is @w.', { w: tensOnesWords(te, o) }) : t('@n adalah @w.', '@n is @w.', { n: n, w: tensOnesWords(te, o) }),
            askTens ? t('Jadi ada @k puluhan.', 'So @n has @c.', { n: n, k: te, c: N.count(te, '', 'ten') }) : t('Jadi ada @k satuan.', 'So @n has @c.', { n: n, k: o, c: N.count(o, '', 'one') })],
          explain: TENS_EXPLAIN
        };
      }
      var wrongs = [];
      if (o !== te && o <= 10) wrongs.push(tensOnesWords(o, te));
      var near = [[te + 1, o], [te - 1, o], [te, (o + 1) % 10], [te, o ? o - 1 : 2]].filter(function (p) { return p[0] >= 0 && p[0] * 10 + p[1] <= 100; });
      R.shuffle(near).forEach(function (p) { wrongs.push(tensOnesWords(p[0], p[1])); });
      var right = tensOnesWords(te, o);
      var oc = R.options(right.id, wrongs.map(function (w) { return w.id; }).filter(function (w) { return w !== right.id; }), 3);
      var all = [right].concat(wrongs), byId = function (id) { return all.filter(function (w) { return w.id === id; })[0]; };
      return {
        key: 'name' + n + oc.options.join('|'),
        text: t('Balok ini menunjukkan @n. Mana yang benar?', 'These blocks show @n. Which is right?', { n: n }), visual: visual,
        input: { kind: 'choice', answer: oc.answer, options: oc.options.map(byId), mistake: function (i) {
          if (oc.options[i] === tensOnesWords(o, te).id) return mistake(t('Puluhan dan satuannya tertukar.', 'The tens and the ones are swapped.'),
            t('Batang adalah puluhan, kubus adalah satuan.', 'The rods are tens, the cubes are ones.'));
          return mistake(t('Hitung lagi batang dan kubusnya.', 'Count the rods and the cubes again.'), t('Batang adalah puluhan, kubus adalah satuan.', 'The rods are tens, the cubes are ones.'));
        } },
        hint: t('Hitung batangnya (puluhan), lalu kubusnya (satuan).', 'Count the rods (tens), then the cubes (ones).'),
        solution: [t('Ada @t batang dan @o kubus.', 'There are @r and @c.', { t: te, o: o, r: N.count(te, '', 'rod'), c: N.count(o, '', 'cube') }),
          t('Jadi @n adalah @w.', 'So @n is @w.', { n: n, w: right })],
        explain: TENS_EXPLAIN
      };
    }
  });

  // ---------- composing and taking apart numbers to 100 ----------
  // A number bond: the whole above, its two parts below; the unknown one shows "?".
  function bond(box, whole, a, b, hide) {
    var s = D.box(box, 420, 260);
    var show = function (v, k) { return k === hide ? '?' : String(v); };
    D.describe(s, t('Diagram: @w terbagi menjadi @a dan @b', 'A diagram: @w splits into @a and @b', {
      w: hide === 0 ? t('bilangan yang belum diketahui', 'an unknown number') : whole,
      a: hide === 1 ? t('bilangan yang belum diketahui', 'an unknown number') : a,
      b: hide === 2 ? t('bilangan yang belum diketahui', 'an unknown number') : b }));
    D.svg('line', { x1: 210, y1: 70, x2: 100, y2: 190, stroke: '#546e7a', 'stroke-width': 6 }, s);
    D.svg('line', { x1: 210, y1: 70, x2: 320, y2: 190, stroke: '#546e7a', 'stroke-width': 6 }, s);
    [[210, 68, whole, 0, '#fff3e0', '#fb8c00'], [100, 190, a, 1, '#e3f2fd', '#1e88e5'], [320, 190, b, 2, '#e8f5e9', '#43a047']].forEach(function (c) {
      D.svg('circle', { cx: c[0], cy: c[1], r: 58, fill: c[3] === hide ? '#fff' : c[4], stroke: c[3] === hide ? '#e5533d' : c[5], 'stroke-width': 5,
        'stroke-dasharray': c[3] === hide ? '10 6' : 'none' }, s);
      D.text(s, c[0], c[1] + 2, show(c[2], c[3]), { 'font-size': 50, 'font-weight': 'bold', fill: c[3] === hide ? '#e5533d' : '#1d2733' });
    });
  }

  N.define('MA2015', {
    title: t('Menyusun dan Mengurai Bilangan', 'Putting Together and Taking Apart Numbers'),
    intro: t('Bilangan besar terbagi menjadi dua bagian.', 'The big number splits into two parts.'),
    make: function (R) {
      var n = twoDigit(R), te = Math.floor(n / 10), o = n % 10;
      if (n === 100) { te = 9; o = 10; }
      // Hard: a split other than tens and ones, such as 63 = 50 + 13.
      var tensPart = te * 10, onesPart = o;
      if (R.level === 2 && te >= 2 && R.chance(0.5) && n !== 100) { tensPart = (te - 1) * 10; onesPart = o + 10; }
      if (o === 0 && R.level === 2 && n !== 100 && te >= 2) { tensPart = (te - 1) * 10; onesPart = 10; }
      var hide = R.level === 0 ? R.pick([0, 2]) : R.pick([0, 1, 2]);
      if (onesPart === 0 && hide === 2) hide = 0;
      var answer = [n, tensPart, onesPart][hide];
      var flat = tensPart % 10 === 0 && onesPart < 10;
      var sentence = hide === 0 ? t('$@a + @b = ?$', '$@a + @b = ?$', { a: tensPart, b: onesPart })
        : hide === 1 ? t('$@n = ? + @b$', '$@n = ? + @b$', { n: n, b: onesPart }) : t('$@n = @a + ?$', '$@n = @a + ?$', { n: n, a: tensPart });
      var traps = [];
      if (hide === 0) {
        if (flat && onesPart > 0 && onesPart * 10 + te !== n) traps.push({ at: onesPart * 10 + te, why: t('Puluhan dan satuannya tertukar.', 'The tens and the ones are swapped.'), hint: t('@a adalah puluhan: angkanya di kiri.', '@a is the tens: its digit goes on the left.', { a: tensPart }) });
        if (flat && te + onesPart !== n) traps.push({ at: te + onesPart, why: t('@a bernilai @a, bukan @t.', '@a is worth @a, not @t.', { a: tensPart, t: te }), hint: t('@a adalah @t puluhan.', '@a is @c.', { a: tensPart, t: te, c: N.count(te, '', 'ten') }) });
      } else {
        traps.push({ at: n + [0, onesPart, tensPart][hide], why: t('Kamu menjumlahkan. Bagian yang hilang lebih kecil daripada @n.', 'You added. The missing part is smaller than @n.', { n: n }),
          hint: t('Bagian ditambah bagian sama dengan keseluruhan: cari berapa lagi yang diperlukan.', 'Part plus part makes the whole: find how much more is needed.') });
        if (hide === 1 && tensPart % 10 === 0) traps.push({ at: tensPart / 10, why: t('@t puluhan bernilai @a.', '@c: that is @a.', { t: tensPart / 10, a: tensPart, c: N.count(tensPart / 10, '', 'ten') }),
          hint: t('Tulis nilainya, bukan banyak puluhannya.', 'Write its value, not the number of tens.') });
      }
      traps = traps.filter(function (x) { return x.at !== answer; });
      var split = t('$@n = @a + @b$', '$@n = @a + @b$', { n: n, a: tensPart, b: onesPart });
      var steps = n === 100 ? [t('100 adalah 10 puluhan: 9 puluhan dan 1 puluhan lagi.', '100 is 10 tens: 9 tens and 1 more ten.')] : flat ? [t('@n adalah @w.', '@n is @w.', { n: n, w: tensOnesWords(tensPart / 10, onesPart) })]
        : [t('@n adalah @w; satu puluhan diambil sebagai 10 satuan.', '@n is @w; one ten is taken as 10 ones.', { n: n, w: tensOnesWords(te, o) })];
      steps.push(hide === 0 ? t('$@a + @b = @n$', '$@a + @b = @n$', { a: tensPart, b: onesPart, n: n })
        : hide === 1 ? t('$@n - @b = @a$', '$@n - @b = @a$', { n: n, b: onesPart, a: tensPart }) : t('$@n - @a = @b$', '$@n - @a = @b$', { n: n, a: tensPart, b: onesPart }));
      steps.push(t('Jawabannya @x.', 'The answer is @x.', { x: answer }));
      return {
        text: [t('Bilangan berapa pada tanda tanya?', 'Which number goes in the question mark?'), sentence],
        visual: function (box) { bond(box, n, tensPart, onesPart, hide); },
        input: { kind: 'number', answer: answer, traps: traps },
        hint: hide === 0 ? t('Gabungkan kedua bagian: puluhan dan satuan.', 'Put both parts together: the tens and the ones.')
          : t('Bagian ditambah bagian sama dengan keseluruhan. Berapa yang masih kurang?', 'Part plus part makes the whole. How much is still missing?'),
        solution: steps,
        explain: [t('Bilangan bisa diurai menjadi bagian-bagian, misalnya @s. Sebaliknya, bagian-bagian itu disusun lagi menjadi bilangan semula.',
          'A number can be taken apart into parts, for example @s. Put back together, the parts make the number again.', { s: split })]
      };
    }
  });

  // ---------- a half and a quarter of a shape ----------
  var PART_SHAPES = { rect: t('persegi panjang', 'rectangle'), circle: t('lingkaran', 'circle'), square: t('persegi', 'square') };
  // A shape cut into parts of the given shares (summing to 1), the first one shaded, in a 200 x 150 drawing.
  // A square is cut into four by a cross, at its middle when the parts are equal.
  function drawParts(s, shape, sizes, color) {
    var a = { stroke: '#334', 'stroke-width': 4, 'stroke-linejoin': 'round' };
    var fill = function (i) { return i === 0 ? color : '#fff'; };
    if (shape === 'circle') {
      var cx = 100, cy = 75, r = 66, at = -Math.PI / 2;
      sizes.forEach(function (f, i) {
        var b = at + f * 2 * Math.PI;
        D.svg('path', Object.assign({ d: 'M' + cx + ' ' + cy + ' L' + (cx + r * Math.cos(at)) + ' ' + (cy + r * Math.sin(at)) +
          ' A' + r + ' ' + r + ' 0 ' + (f > 0.5 ? 1 : 0) + ' 1 ' + (cx + r * Math.cos(b)) + ' ' + (cy + r * Math.sin(b)) + 'Z', fill: fill(i) }, a), s);
        at = b;
      });
    } else if (shape === 'square' && sizes.length === 4) {
      var even = sizes.every(function (f) { return Math.abs(f - 0.25) < 1e-9; });
      var x0 = 35, y0 = 10, S = 130, mx = x0 + S * (even ? 0.5 : 0.36), my = y0 + S * (even ? 0.5 : 0.62);
      [[x0, y0, mx - x0, my - y0], [mx, y0, x0 + S - mx, my - y0], [mx, my, x0 + S - mx, y0 + S - my], [x0, my, mx - x0, y0 + S - my]].forEach(function (c, i) {
        D.svg('rect', Object.assign({ x: c[0], y: c[1], width: c[2], height: c[3], fill: fill(i) }, a), s);
      });
    } else {
      var W = shape === 'square' ? 130 : 180, H = shape === 'square' ? 130 : 110, x = (200 - W) / 2, y = (150 - H) / 2;
      sizes.forEach(function (f, i) {
        D.svg('rect', Object.assign({ x: x, y: y, width: f * W, height: H, fill: fill(i) }, a), s);
        x += f * W;
      });
    }
  }
  function equalParts(n) { var a = []; for (var i = 0; i < n; i++) a.push(1 / n); return a; }
  function partsWords(shape, sizes) {
    var equal = sizes.every(function (f) { return Math.abs(f - sizes[0]) < 1e-9; });
    return equal ? t('@s dibagi @n bagian sama besar, 1 bagian diarsir', 'a @s cut into @n equal parts, 1 part shaded', { s: PART_SHAPES[shape], n: sizes.length })
      : t('@s dibagi @n bagian tidak sama besar, 1 bagian diarsir', 'a @s cut into @n parts that are not equal, 1 part shaded', { s: PART_SHAPES[shape], n: sizes.length });
  }
  var HALF_WORDS = { 2: t('setengah', 'half'), 4: t('seperempat', 'a quarter') };
  var HALF_EXPLAIN = t('Setengah berarti satu dari 2 bagian yang sama besar. Seperempat berarti satu dari 4 bagian yang sama besar. Bagian-bagiannya harus sama besar; jika tidak, bagian itu bukan setengah atau seperempat.',
    'A half is one of 2 equal parts. A quarter is one of 4 equal parts. The parts must be equal; if they are not, a part is not a half or a quarter.');

  N.define('MA2023', {
    title: t('Setengah dan Seperempat Bangun', 'Half and a Quarter of a Shape'),
    intro: t('Bagian-bagiannya harus sama besar.', 'The parts must be the same size.'),
    make: function (R) {
      var d = R.pick([2, 4]);
      // Easy: as many parts as the fraction names, or two pictures to choose from; medium: also a half of
      // four parts, three pictures; hard: eight parts, four pictures with parts that are nearly equal.
      if (R.chance(0.5)) {
        var parts = R.at(d, R.pick([d, 4]), R.pick([4, 8])), k = parts / d;
        var shape = R.pick(parts === 4 ? ['circle', 'bar', 'grid'] : ['circle', 'bar']);
        var what = { circle: t('lingkaran', 'circle'), bar: t('pita', 'strip'), grid: t('persegi', 'square') }[shape];
        var traps = [];
        if (parts - k !== k) traps.push({ at: parts - k, why: t('Kamu mengarsir bagian yang seharusnya tetap putih.', 'You shaded the parts that should stay white.'),
          hint: t('Arsir hanya @c.', 'Shade only @c.', { c: N.count(k, 'bagian', 'part') }) });
        if (d === 2 && parts >= 4) traps.push({ at: parts / 4, why: t('Itu seperempat. Setengah lebih besar.', 'That is a quarter. A half is bigger.'),
          hint: t('Setengah: bagilah menjadi 2 bagian sama besar. Berapa bagian kecil dalam satu belahan?', 'A half: split it into 2 equal parts. How many small parts are in one of them?') });
        if (d === 4 && parts >= 4) traps.push({ at: parts / 2, why: t('Itu setengah. Seperempat lebih kecil.', 'That is a half. A quarter is smaller.'),
          hint: t('Seperempat: bagilah menjadi 4 bagian sama besar, lalu ambil satu.', 'A quarter: split it into 4 equal parts, then take one.') });
        return {
          text: t('Arsir @f dari @s ini.', 'Shade @f of this @s.', { f: HALF_WORDS[d], s: what }),
          how: t('Ketuk bagian untuk mengarsir, lalu Periksa.', 'Tap parts to shade them, then Check.'),
          input: { kind: 'shade', parts: parts, answer: k, shape: shape === 'circle' ? 'circle' : 'bar', cols: shape === 'grid' ? 2 : undefined, rows: shape === 'grid' ? 2 : undefined,
            traps: traps.filter(function (x) { return x.at !== k && x.at > 0; }) },
          hint: parts === d ? t('@S sudah dibagi @n bagian sama besar. @f adalah 1 bagian.', 'The @s is already cut into @n equal parts. @f is 1 part.', { S: capital(what), s: what, n: parts, f: capital(HALF_WORDS[d]) })
            : t('Ada @p bagian. Bagi semuanya menjadi @d kelompok sama besar; satu kelompok adalah @f.', 'There are @p parts. Split them into @d equal groups; one group is @f.', { p: parts, d: d, f: HALF_WORDS[d] }),
          solution: [t('@S dibagi @p bagian sama besar.', 'The @s is cut into @p equal parts.', { S: capital(what), s: what, p: parts }),
            t('@f berarti 1 dari @d bagian sama besar: $@p : @d = @k$.', '@f means 1 of @d equal parts: $@p : @d = @k$.', { f: capital(HALF_WORDS[d]), d: d, p: parts, k: k }),
            t('Arsir @k bagian.', 'Shade @c.', { k: k, c: N.count(k, '', 'part') })],
          explain: HALF_EXPLAIN
        };
      }
      var pshape = R.pick(['rect', 'circle', 'square']), count = R.at(2, 3, 4);
      var good = equalParts(d);
      var pool = [];
      if (d === 2) {
        var u = R.at(0.3, R.pick([0.3, 0.35]), R.pick([0.4, 0.42]));
        pool.push(R.chance(0.5) ? [u, 1 - u] : [1 - u, u]);
        pool.push(equalParts(4), equalParts(3));
      } else {
        pool.push(pshape === 'square' ? [0.36 * 0.62, 0.64 * 0.62, 0.64 * 0.38, 0.36 * 0.38] : R.at([0.1, 0.2, 0.3, 0.4], [0.15, 0.25, 0.25, 0.35], [0.2, 0.25, 0.25, 0.3]));
        pool.push(equalParts(2), equalParts(3));
      }
      var op = R.options(good, pool, count), letters = ['A', 'B', 'C', 'D'], color = R.pick(['#f39c12', '#42a5f5', '#66bb6a', '#ec407a']);
      return {
        key: JSON.stringify(['pick', d, pshape, op.options, color]),
        text: t('Gambar mana yang diarsir @f?', 'Which picture has @f shaded?', { f: HALF_WORDS[d] }),
        input: { kind: 'choice', answer: op.answer, options: op.options.map(function (sizes, i) {
          var sh = pshape;
          return { w: 200, h: 150, draw: function (s) { drawParts(s, sh, sizes, color); }, label: letters[i],
            alt: t('Gambar @x: @w', 'Picture @x: @w', { x: letters[i], w: partsWords(sh, sizes) }) };
        }), mistake: function (i) {
          var sizes = op.options[i];
          if (sizes.length === d) return mistake(t('Bagian-bagiannya tidak sama besar.', 'The parts are not the same size.'),
            t('@f hanya jika semua bagiannya sama besar.', 'It is @g only when all the parts are the same size.', { f: capital(HALF_WORDS[d]), g: HALF_WORDS[d] }));
          return mistake(t('Bangun itu dibagi menjadi @n bagian, bukan @d.', 'That shape is cut into @n parts, not @d.', { n: sizes.length, d: d }),
            t('@f: 1 dari @d bagian sama besar.', '@f: 1 of @d equal parts.', { f: capital(HALF_WORDS[d]), d: d }));
        } },
        hint: t('Hitung bagiannya, lalu lihat: apakah semua bagian sama besar?', 'Count the parts, then look: are all the parts the same size?'),
        solution: [t('@f berarti 1 dari @d bagian sama besar.', '@f means 1 of @d equal parts.', { f: capital(HALF_WORDS[d]), d: d }),
          t('Gambar @x dibagi @d bagian sama besar dan 1 bagian diarsir. Jawabannya @x.', 'Picture @x is cut into @d equal parts with 1 part shaded. The answer is @x.', { x: letters[op.answer], d: d })],
        explain: HALF_EXPLAIN
      };
    }
  });

  // ---------- a half and a quarter of a collection ----------
  var SHARE_THINGS = { apple: t('apel', 'apples'), orange: t('jeruk', 'oranges'), star: t('bintang', 'stars'), ball: t('bola', 'balls'),
    flower: t('bunga', 'flowers'), fish: t('ikan', 'fish') };
  var SHARE_KINDS = Object.keys(SHARE_THINGS);
  N.define('MA2024', {
    title: t('Membagi Kumpulan Benda Sama Banyak', 'Sharing a Collection Equally'),
    intro: t('Bagikan sama banyak ke setiap piring.', 'Share them equally onto the plates.'),
    make: function (R) {
      // Easy: a half of up to 12; medium: a half or a quarter of up to 20; hard: up to 32.
      var d = R.level === 0 ? 2 : R.pick([2, 4]), kind = R.pick(SHARE_KINDS);
      var each = d === 2 ? R.int(R.at(1, 2, 7), R.at(6, 10, 15)) : R.int(R.at(1, 1, 3), R.at(3, 5, 8)), n = each * d;
      var traps = [{ at: n, why: t('Itu banyak semuanya.', 'That is how many there are in all.'),
        hint: t('Bagikan ke @d piring satu per satu, lalu hitung isi satu piring.', 'Share them onto @d plates one at a time, then count one plate.', { d: d }) }];
      if (d === 4) traps.push({ at: n / 2, why: t('Itu setengah. Seperempat berarti dibagi 4 sama banyak.', 'That is a half. A quarter means sharing among 4 equally.'),
        hint: t('Bagikan ke 4 piring, bukan 2.', 'Share them onto 4 plates, not 2.') });
      else if (n % 4 === 0) traps.push({ at: n / 4, why: t('Itu seperempat. Setengah berarti dibagi 2 sama banyak.', 'That is a quarter. A half means sharing between 2 equally.'),
        hint: t('Bagikan ke 2 piring, bukan 4.', 'Share them onto 2 plates, not 4.') });
      return {
        text: t('Berapa @f dari @n @k?', 'What is @f of @n @k?', { f: HALF_WORDS[d], n: n, k: SHARE_THINGS[kind] }),
        visual: function (box) {
          D.objectRows(box, kind, n, { perRow: 10, r: n > 20 ? 20 : 26 });
          var s = D.box(box, d * 150, 90);
          D.describe(s, t('@d piring kosong', '@d empty plates', { d: d }));
          for (var i = 0; i < d; i++) {
            D.svg('ellipse', { cx: 75 + i * 150, cy: 48, rx: 66, ry: 30, fill: '#f1f8e9', stroke: '#7cb342', 'stroke-width': 4 }, s);
            D.svg('ellipse', { cx: 75 + i * 150, cy: 48, rx: 42, ry: 17, fill: 'none', stroke: '#aed581', 'stroke-width': 3 }, s);
          }
        },
        input: { kind: 'number', answer: each, traps: traps.filter(function (x) { return x.at !== each; }) },
        hint: t('@f berarti dibagi @d sama banyak. Bagikan bendanya ke @d piring satu per satu.', '@f means sharing among @d equally. Share the objects onto @d plates one at a time.', { f: capital(HALF_WORDS[d]), d: d }),
        solution: [t('@f berarti dibagi menjadi @d bagian sama banyak.', '@f means sharing into @d equal parts.', { f: capital(HALF_WORDS[d]), d: d }),
          t('$@n : @d = @e$, karena $@d \\times @e = @n$.', '$@n : @d = @e$, because $@d \\times @e = @n$.', { n: n, d: d, e: each }),
          t('Jadi @f dari @n adalah @e.', 'So @f of @n is @e.', { f: HALF_WORDS[d], n: n, e: each })],
        explain: t('Setengah dari sekumpulan benda didapat dengan membaginya menjadi 2 bagian sama banyak. Seperempat didapat dengan membaginya menjadi 4 bagian sama banyak.',
          'A half of a collection is found by sharing it into 2 equal parts. A quarter is found by sharing it into 4 equal parts.')
      };
    }
  });

  // Pieces by their names, counted: "2 keping segitiga, 1 keping persegi" / "2 triangle pieces, 1 square piece".
  function pieceList(pieces) {
    var order = [], counts = {};
    pieces.forEach(function (p) { if (!counts[p]) { counts[p] = 0; order.push(p); } counts[p]++; });
    var names = { square: ['keping persegi', 'square piece'], tri: ['keping segitiga', 'triangle piece'], rect2: ['keping persegi panjang', 'rectangle piece'] };
    return function (l) {
      return order.map(function (p) { return N.T(N.count(counts[p], names[p][0], names[p][1]), l); }).join(', ');
    };
  }
  N.define('MA2052', {
    title: t('Menyusun Bangun dari Kepingan', 'Making Shapes from Pieces'),
    intro: t('Tutup bangun dengan kepingan, tanpa celah.', 'Cover the shape with the pieces, no gaps.'),
    make: function (R) {
      // Easy: two or three cells of squares and triangles; medium: a corner cut in half; hard: larger
      // shapes, rectangles too.
      var task = N.compose.make(R, { cols: R.at(4, 5, 6), rows: R.at(3, 3, 4), cells: R.int(R.at(2, 3, 4), R.at(3, 4, 6)),
        halves: R.at(0, 0.4, 0.5), shapes: R.at(['tri', 'tri', 'square'], ['tri', 'tri', 'square'], ['tri', 'square', 'rect2', 'rect2']) });
      var area = N.compose.area(task), tris = task.pieces.filter(function (p) { return p === 'tri'; }).length;
      var halfCells = task.outline.filter(function (c) { return c[2] !== 15; }).length;
      var explain = t('Bangun datar dapat disusun dari bangun-bangun yang lebih kecil. Dua segitiga yang sama besar dapat membentuk sebuah persegi, dan dua persegi membentuk sebuah persegi panjang.',
        'A flat shape can be made from smaller shapes. Two equal triangles can make a square, and two squares make a rectangle.');
      if (task.pieces.length < 2 || task.pieces.length > 8) return this.make(R);
      if (R.chance(0.25)) {
        var need = area * 2;
        return {
          text: t('Bangun ini akan ditutup dengan keping segitiga kecil saja (setengah petak). Berapa keping yang diperlukan?',
            'This shape is to be covered with small triangle pieces only (half a square each). How many pieces are needed?'),
          how: t('Tulis banyak kepingnya, lalu tekan Periksa.', 'Write the number of pieces, then press Check.'),
          visual: function (box) { N.draw.composeBoard(box, task); },
          input: { kind: 'number', answer: need, traps: [{ at: area, why: t('Itu banyak petaknya. Satu petak perlu dua segitiga.', 'That is the number of squares. One square needs two triangles.'),
            hint: t('Setiap petak penuh dibagi dua oleh garis miring.', 'Each whole square is cut in two by a slanted line.') }] },
          hint: t('Satu petak penuh = 2 segitiga; setengah petak = 1 segitiga.', 'One whole square = 2 triangles; half a square = 1 triangle.'),
          solution: [t('Petak penuh: @w, setengah petak: @h.', 'Whole squares: @w, half squares: @h.', { w: task.outline.length - halfCells, h: halfCells }),
            t('$@w \\times 2 + @h = @n$', '$@w \\times 2 + @h = @n$', { w: task.outline.length - halfCells, h: halfCells, n: need }),
            t('Jadi diperlukan @n keping segitiga.', 'So @p are needed.', { n: need, p: N.count(need, '', 'triangle piece') })],
          explain: explain
        };
      }
      task.kind = 'compose';
      var n = task.pieces.length;
      return {
        text: t('Tutup bangun bergaris putus-putus dengan kepingan di baki. Seret kepingan ke papan; putar bila perlu.',
          'Cover the dashed shape with the pieces in the tray. Drag the pieces onto the board; turn them if you need to.'),
        input: task,
        hint: halfCells ? t('Bagian yang miring hanya pas untuk keping segitiga. Mulailah dari situ.', 'Only a triangle piece fits a slanted part. Start there.')
          : t('Dua keping segitiga dapat menutup satu petak bersama-sama.', 'Two triangle pieces together can cover one square.'),
        solution: [t('Di baki ada @l.', 'The tray holds @l.', { l: pieceList(task.pieces) }),
          tris ? t('Keping segitiga menutup setengah petak; letakkan di bagian yang miring atau berpasangan menjadi satu petak.',
            'A triangle piece covers half a square; put it on a slanted part or pair two into one square.')
            : t('Setiap keping menutup petak yang sama bentuknya.', 'Each piece covers squares of its own shape.'),
          t('Jadi bangun itu tertutup oleh @n keping.', 'So the shape is covered by @p.', { n: n, p: N.count(n, '', 'piece') })],
        explain: explain
      };
    }
  });
})();
