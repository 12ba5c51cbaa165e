// Kelas 4 activities: equivalent and simplest fractions, decimals, unknown numbers, area, volume, angles,
// bar charts, multiples and factors.
(function () {
  'use strict';
  var N = Numbara, t = N.t, D = N.draw, mistake = N.mistake;

  function strip(box, parts, shaded, color) {
    var s = D.box(box, 920, 100);
    D.describe(s, t('Pita dibagi @n bagian sama besar; @k bagian diwarnai', 'A strip cut into @n equal parts; @p coloured', { n: parts, k: shaded, p: N.count(shaded, '', 'part') }));
    var w = 900 / parts;
    for (var i = 0; i < parts; i++) D.svg('rect', { x: 10 + i * w, y: 10, width: w, height: 80, fill: i < shaded ? color || '#1e88e5' : '#fff', stroke: '#334', 'stroke-width': 3 }, s);
    return s;
  }

  N.define('MB4011', {
    title: t('Menemukan Pecahan Senilai', 'Finding Equivalent Fractions'),
    intro: t('Pecahan senilai menunjukkan bagian yang sama besar dengan cara berbeda.', 'Equivalent fractions show the same amount in different ways.'),
    make: function (R) {
      var b = R.pick(R.at([2, 3, 4], [2, 3, 4, 5], [3, 4, 5, 6])), a = R.int(1, b - 1), m = R.int(2, Math.floor(R.at(12, 12, 24) / b)), n = b * m;
      var explain = t('Pecahan senilai didapat dengan mengalikan pembilang dan penyebut dengan bilangan yang sama. Bagian yang diarsir tetap sama besar.',
        'We get an equivalent fraction by multiplying the numerator and the denominator by the same number. The shaded amount stays the same.');
      if (R.chance(0.5)) {
        // The same pair of strips, the equivalent fraction written instead of shaded.
        return {
          text: t('Lengkapi pecahan senilai: $\\frac{@a}{@b} = \\frac{?}{@n}$', 'Complete the equivalent fraction: $\\frac{@a}{@b} = \\frac{?}{@n}$', { a: a, b: b, n: n }),
          visual: function (box) { strip(box, b, a, '#1e88e5'); strip(box, n, a * m, '#90caf9'); },
          input: { kind: 'fraction', answer: [a * m, n], mixed: false, traps: [{ at: (a + m * b - b) + '/' + n,
            why: t('Kamu menambahkan, padahal pembilang dan penyebut dikalikan dengan bilangan yang sama.', 'You added, but the numerator and the denominator are multiplied by the same number.'),
            hint: t('$@b \\times @m = @n$, jadi kalikan juga $@a \\times @m$.', '$@b \\times @m = @n$, so multiply $@a \\times @m$ too.', { a: a, b: b, m: m, n: n }) }] },
          hint: t('Penyebut @b menjadi @n: dikali @m.', 'The denominator @b becomes @n: multiplied by @m.', { b: b, n: n, m: m }),
          solution: [t('$@b \\times @m = @n$', '$@b \\times @m = @n$', { b: b, m: m, n: n }),
            t('$\\frac{@a}{@b} = \\frac{@a \\times @m}{@b \\times @m} = \\frac{@p}{@n}$', '$\\frac{@a}{@b} = \\frac{@a \\times @m}{@b \\times @m} = \\frac{@p}{@n}$', { a: a, b: b, m: m, p: a * m, n: n })],
          explain: explain
        };
      }
      return {
        text: t('Pita atas menunjukkan $\\frac{@a}{@b}$. Arsirlah pita bawah (@n bagian) agar senilai.', 'The top strip shows $\\frac{@a}{@b}$. Shade the bottom strip (@n parts) so that it shows the same amount.', { a: a, b: b, n: n }),
        visual: function (box) { strip(box, b, a, '#1e88e5'); },
        // The strip to shade has the size of the one shown, so that the two line up part for part.
        input: { kind: 'shade', parts: n, answer: a * m, shape: 'bar', length: 900, height: 80, traps: a * m !== a ? [{ at: a,
          why: t('Kamu mengarsir @a bagian, sama seperti pita atas. Bagian pita bawah lebih kecil.', 'You shaded @p, as many as on the top strip. The parts of the bottom strip are smaller.', { a: a, p: N.count(a, '', 'part') }),
          hint: t('Setiap bagian pita atas sama dengan @m bagian pita bawah.', 'Each part of the top strip equals @m parts of the bottom strip.', { m: m }) }] : [] },
        layout: 'stack',
        hint: t('Setiap bagian pita atas sama dengan @m bagian pita bawah.', 'Each part of the top strip equals @m parts of the bottom strip.', { m: m }),
        solution: [t('Pita bawah punya @m kali lebih banyak bagian.', 'The bottom strip has @m times as many parts.', { m: m }),
          t('$\\frac{@a}{@b} = \\frac{@a \\times @m}{@b \\times @m} = \\frac{@p}{@n}$', '$\\frac{@a}{@b} = \\frac{@a \\times @m}{@b \\times @m} = \\frac{@p}{@n}$', { a: a, b: b, m: m, p: a * m, n: n }),
          t('Arsir @p bagian.', 'Shade @k.', { p: a * m, k: N.count(a * m, '', 'part') })],
        explain: t('Pecahan senilai didapat dengan mengalikan pembilang dan penyebut dengan bilangan yang sama. Bagian yang diarsir tetap sama besar.',
          'We get an equivalent fraction by multiplying the numerator and the denominator by the same number. The shaded amount stays the same.')
      };
    }
  });

  N.define('MB4012', {
    title: t('Pecahan Paling Sederhana', 'Simplest Form'),
    intro: t('Bagi pembilang dan penyebut dengan FPB keduanya.', 'Divide the numerator and the denominator by their greatest common factor.'),
    make: function (R) {
      var q, p;
      do { q = R.int(2, R.at(5, 9, 12)); p = R.int(1, q - 1); } while (N.gcd(p, q) !== 1);
      var g = R.int(R.at(2, 2, 4), R.at(5, 6, 10)), a = p * g, b = q * g;
      return {
        text: t('Tuliskan $\\frac{@a}{@b}$ dalam bentuk paling sederhana.', 'Write $\\frac{@a}{@b}$ in its simplest form.', { a: a, b: b }),
        input: { kind: 'fraction', answer: [p, q], simplest: true, mixed: false },
        hint: t('Cari bilangan terbesar yang dapat membagi @a dan @b.', 'Find the biggest number that divides both @a and @b.', { a: a, b: b }),
        solution: [t('FPB dari @a dan @b adalah @g.', 'The greatest common factor of @a and @b is @g.', { a: a, b: b, g: g }),
          t('$\\frac{@a}{@b} = \\frac{@a : @g}{@b : @g} = \\frac{@p}{@q}$', '$\\frac{@a}{@b} = \\frac{@a \\div @g}{@b \\div @g} = \\frac{@p}{@q}$', { a: a, b: b, g: g, p: p, q: q })],
        explain: t('Pecahan paling sederhana adalah pecahan yang pembilang dan penyebutnya tidak dapat dibagi lagi dengan bilangan yang sama (selain 1).',
          'A fraction is in its simplest form when the numerator and the denominator cannot both be divided by the same number (other than 1).')
      };
    }
  });

  function hundredGrid(box, k) {
    var s = D.box(box, 330, 330);
    D.describe(s, t('Petak 10 \u00d7 10 (100 petak kecil); @k diwarnai', 'A 10 \u00d7 10 grid (100 small squares); @k coloured', { k: N.count(k, 'petak', 'square') }));
    for (var i = 0; i < 100; i++) D.svg('rect', { x: 10 + (i % 10) * 31, y: 10 + Math.floor(i / 10) * 31, width: 31, height: 31, fill: i < k ? '#43a047' : '#fff', stroke: '#667', 'stroke-width': 1.5 }, s);
  }
  N.define('MB4021', {
    title: t('Dari Pecahan ke Desimal', 'Decimals'),
    intro: t('Persepuluhan dan perseratusan dapat ditulis sebagai bilangan desimal.', 'Tenths and hundredths can be written as decimals.'),
    make: function (R) {
      var kind = R.at(0, R.int(0, 2), R.int(1, 2)), num, den, value;
      if (kind === 0 && R.level === 0) {
        // Easy: tenths, also more than one whole, and tenths written as hundredths, halves and fifths.
        var e = R.int(0, 3);
        if (e === 0) { den = 10; num = R.int(1, 9); } else if (e === 1) { den = 10; num = R.int(11, 19); } else if (e === 2) { den = 100; num = 10 * R.int(1, 9); } else { den = R.pick([2, 5]); num = R.int(1, den - 1); }
      } else if (kind === 0) { den = 10; num = R.int(1, 9); } else if (kind === 1) { den = 100; num = R.int(1, 99); if (num % 10 === 0) num += 3; } else { den = R.pick([2, 4, 5]); num = R.int(1, den - 1); }
      value = num / den;
      var to = den === 2 || den === 5 ? 10 : den === 4 ? 100 : den, f = to / den;
      var hundredths = Math.round(value * 100);
      return {
        text: t('Tuliskan $\\frac{@n}{@d}$ sebagai bilangan desimal.', 'Write $\\frac{@n}{@d}$ as a decimal.', { n: num, d: den }),
        visual: hundredths <= 100 ? function (box) { hundredGrid(box, hundredths); } : null,
        input: { kind: 'number', answer: value, decimal: true, traps: den === 100 && num < 10 ? [{ at: num / 10,
          why: t('Perseratusan ditulis di tempat kedua sesudah koma.', 'Hundredths go in the second place after the decimal point.'),
          hint: t('$\\frac{@n}{100} = 0{,}0@n$', '$\\frac{@n}{100} = 0.0@n$', { n: num }) }] : [] },
        hint: t('Ubah dulu menjadi pecahan berpenyebut 10 atau 100. Tulis koma desimal sesudah angka satuan.', 'First change it to a fraction with denominator 10 or 100. The decimal point goes after the ones digit.'),
        solution: [f > 1 ? t('$\\frac{@n}{@d} = \\frac{@n \\times @f}{@d \\times @f} = \\frac{@m}{@t}$', '$\\frac{@n}{@d} = \\frac{@n \\times @f}{@d \\times @f} = \\frac{@m}{@t}$', { n: num, d: den, f: f, m: num * f, t: to })
          : t('Penyebutnya sudah @t.', 'The denominator is already @t.', { t: to }),
        t('$\\frac{@m}{@t} = @v$', '$\\frac{@m}{@t} = @v$', { m: num * f, t: to, v: value })],
        explain: t('Angka pertama sesudah koma adalah persepuluhan, angka kedua adalah perseratusan. Di Indonesia koma dipakai sebagai tanda desimal (0,5), dalam bahasa Inggris titik (0.5).',
          'The first digit after the decimal point is tenths, the second is hundredths. Indonesian uses a comma as the decimal sign (0,5); English uses a point (0.5).')
      };
    }
  });

  N.define('MB4022', {
    title: t('Mengurutkan Bilangan Desimal', 'Ordering Decimals'),
    intro: t('Bandingkan bilangan desimal mulai dari angka paling kiri.', 'Compare decimals starting from the leftmost digit.'),
    make: function (R) {
      if (R.chance(0.5)) {
        var base = R.int(0, R.at(0, 1, 4)), x = Math.round((base + R.int(1, 9) / 10) * 10) / 10;
        return {
          text: t('Letakkan @x pada garis bilangan.', 'Put @x on the number line.', { x: x }),
          input: { kind: 'numberline', min: base, max: base + 1, tick: 0.1, labelEvery: 5, answer: x },
          hint: t('Jarak dari @a ke @b dibagi 10 bagian. Setiap bagian bernilai 0,1.', 'The gap from @a to @b is split into 10 parts. Each part is worth 0.1.', { a: base, b: base + 1 }),
          solution: [t('Setiap garis kecil bernilai $@s$.', 'Each small step is worth $@s$.', { s: 0.1 }),
            t('@k langkah sesudah @a adalah @x.', '@s after @a is @x.', { x: x, k: Math.round((x - base) * 10), a: base, s: N.count(Math.round((x - base) * 10), '', 'step') })],
          explain: t('Pada garis bilangan, bilangan di sebelah kanan selalu lebih besar daripada bilangan di sebelah kiri.', 'On a number line, a number further right is always bigger than a number to its left.')
        };
      }
      var biggest = R.chance(0.5);
      var whole = R.int(0, R.at(1, 3, 9)), d1 = R.int(1, 8);
      var cands = [whole + d1 / 10, whole + (d1 + 1) / 10, whole + d1 / 10 + R.int(1, 9) / 100, whole + (d1 - 1) / 10 + R.int(1, 9) / 100]
        .map(function (v) { return Math.round(v * 100) / 100; });
      cands = cands.filter(function (v, i, a) { return a.indexOf(v) === i; });
      var target = biggest ? Math.max.apply(null, cands) : Math.min.apply(null, cands);
      var o = R.options(target, cands);
      var sorted = cands.slice().sort(function (a, b) { return a - b; });
      var longest = cands.filter(function (v) { return String(v).length === Math.max.apply(null, cands.map(function (c) { return String(c).length; })); });
      return {
        text: biggest ? t('Bilangan mana yang paling besar?', 'Which number is the biggest?') : t('Bilangan mana yang paling kecil?', 'Which number is the smallest?'),
        input: { kind: 'choice', options: o.options.map(function (v) { return { id: N.fmt(v, 'id'), en: N.fmt(v, 'en') }; }), answer: o.answer,
          mistake: function (i) {
            var v = o.options[i];
            if (biggest && longest.indexOf(v) >= 0) return mistake(t('Bilangan dengan lebih banyak angka belum tentu lebih besar.', 'A number with more digits is not always bigger.'),
              t('Tambahkan 0 di belakang agar banyak angkanya sama, lalu bandingkan.', 'Add zeros at the end so that all have the same number of digits, then compare.'));
            if (biggest ? v === sorted[0] : v === sorted[sorted.length - 1]) return mistake(biggest ? t('Itu yang paling kecil.', 'That is the smallest.') : t('Itu yang paling besar.', 'That is the biggest.'),
              t('Baca lagi: soal menanyakan yang paling @w.', 'Read again: the question asks for the @e.', { w: biggest ? t('besar', 'biggest') : t('kecil', 'smallest'), e: biggest ? 'biggest' : 'smallest' }));
            return mistake(t('Bandingkan persepuluhannya dulu, lalu perseratusannya.', 'Compare the tenths first, then the hundredths.'), null);
          } },
        hint: t('Bandingkan bagian bulatnya dulu, lalu persepuluhan, lalu perseratusan. Tambahkan 0 di belakang agar banyak angkanya sama.', 'Compare the whole numbers first, then the tenths, then the hundredths. Add zeros at the end so that all have the same number of digits.'),
        solution: [t('Urutan dari terkecil: @l.', 'In order from smallest: @l.', {
          l: { id: sorted.map(function (v) { return N.fmt(v, 'id'); }).join('; '), en: sorted.map(function (v) { return N.fmt(v, 'en'); }).join('; ') }
        }), t('Jawabannya @v.', 'The answer is @v.', { v: target })],
        explain: t('Bilangan desimal yang lebih panjang belum tentu lebih besar. Misalnya 0,5 = 0,50 lebih besar daripada 0,45.', 'A decimal with more digits is not always bigger. For example 0.5 = 0.50 is bigger than 0.45.')
      };
    }
  });

  N.define('MB4031', {
    title: t('Bilangan Berapa di Dalam Kotak?', 'What Number Is in the Box?'),
    intro: t('Kotak menggantikan bilangan yang belum diketahui.', 'The box stands for a number we do not know yet.'),
    make: function (R) {
      var kind = R.int(0, 3), x, eq, steps, op, k = R.at(0.5, 1, 3);
      if (kind === 0) { x = R.int(5, 60 * k); var a = R.int(5, 40 * k); eq = '\\square + ' + a + ' = ' + (x + a); op = { op: '-', a: x + a, b: a }; steps = [t('$\\square = @c - @a$', '$\\square = @c - @a$', { c: x + a, a: a })]; }
      else if (kind === 1) { x = R.int(3, 40 * k); var c = R.int(5, 50 * k); eq = (x + c) + ' - \\square = ' + c; op = { op: '-', a: x + c, b: c }; steps = [t('$\\square = @b - @c$', '$\\square = @b - @c$', { b: x + c, c: c })]; }
      else if (kind === 2) { x = R.int(2, R.at(5, 10, 12)); var m = R.int(2, R.at(5, 10, 12)); eq = '\\square \\times ' + m + ' = ' + (x * m); op = { op: ':', a: x * m, b: m }; steps = [t('$\\square = @p : @m$', '$\\square = @p \\div @m$', { p: x * m, m: m })]; }
      else { x = R.int(2, R.at(5, 10, 12)); var q = R.int(2, R.at(5, 10, 12)); eq = (x * q) + ' : \\square = ' + q; op = { op: ':', a: x * q, b: q }; steps = [t('$\\square = @p : @q$', '$\\square = @p \\div @q$', { p: x * q, q: q })]; }
      var shown = kind === 3 ? eq.replace(' : ', ' \\div ') : eq;
      return {
        text: { id: N.T(t('Bilangan berapa di dalam kotak? $' + eq + '$'), 'id'), en: N.T(t('Which number goes in the box? $' + shown + '$'), 'en') },
        input: { kind: 'number', answer: x, op: op },
        hint: t('Pakai operasi kebalikannya: penjumlahan dengan pengurangan, perkalian dengan pembagian.', 'Use the inverse operation: addition with subtraction, multiplication with division.'),
        solution: steps.concat([t('$\\square = @x$', '$\\square = @x$', { x: x }), t('Periksa: masukkan @x ke dalam kotak, kedua sisi sama.', 'Check: put @x into the box and both sides match.', { x: x })]),
        explain: t('Kalimat matematika dengan kotak seperti timbangan: nilai kedua sisi tanda = harus sama. Operasi kebalikan membantu menemukan isi kotak.',
          'A number sentence with a box is like a scale: both sides of = must have the same value. Inverse operations help us find what is in the box.')
      };
    }
  });

  // A half square: the triangle of cell (cx, cy) that leans on the edge it shares with the shape, cut along
  // one of its diagonals.
  function halfPoints(h, U) {
    var x = 10 + h.at[0] * U, y = 10 + h.at[1] * U, c = [[x, y], [x + U, y], [x + U, y + U], [x, y + U]];
    // The shared edge's two corners and one corner of the far edge.
    var edge = { left: [0, 3], right: [1, 2], up: [0, 1], down: [3, 2] }[h.side], far = { left: [1, 2], right: [0, 3], up: [3, 2], down: [0, 1] }[h.side];
    return [c[edge[0]], c[edge[1]], c[far[h.turn]]].map(function (p) { return p.join(' '); }).join(' L');
  }
  N.define('MB4041', {
    title: t('Menghitung Luas dengan Petak', 'Finding Area by Counting Squares'),
    intro: t('Luas adalah banyaknya persegi satuan yang menutupi bangun. Klik petak untuk menandainya.', 'Area is the number of unit squares that cover a shape. Click the squares to mark them.'),
    make: function (R) {
      // Easy: a few squares to count. Medium: more squares, now and then two half squares. Hard: an L-shape
      // on a larger grid, best split into two rectangles, or a shape with half squares.
      var lShape = R.level === 2 && R.chance(0.5);
      var W = R.level === 2 ? 10 : 8, H = R.level === 2 ? 7 : 6, cells = {}, list = [], halves = [], L = null;
      var target = R.int(R.at(4, 8, 12), R.at(9, 16, 22)), halfCount = R.at(0, R.pick([0, 2]), R.pick([2, 4]));
      if (lShape) {
        // Outer w × h with a corner of cw × ch cut away.
        // The grid leaves one free square around it, so that the shape is drawn as large as it can be.
        var w = R.int(5, 9), h = R.int(4, 6), cw = R.int(2, w - 2), ch = R.int(1, h - 2), ox = 1, oy = 1;
        W = w + 2; H = h + 2;
        var cutRight = R.chance(0.5), cutTop = R.chance(0.5);
        for (var yy = 0; yy < h; yy++) for (var xx = 0; xx < w; xx++) {
          var inCut = (cutRight ? xx >= w - cw : xx < cw) && (cutTop ? yy < ch : yy >= h - ch);
          if (!inCut) { cells[(ox + xx) + ',' + (oy + yy)] = true; list.push([ox + xx, oy + yy]); }
        }
        L = { w: w, h: h, cw: cw, ch: ch };
        target = list.length;
        halfCount = 0;
      } else {
        var x = R.int(2, 4), y = R.int(1, 3);
        cells[x + ',' + y] = true; list.push([x, y]);
        while (list.length < target) {
          var b = R.pick(list), d = R.pick([[1, 0], [-1, 0], [0, 1], [0, -1]]), nx = b[0] + d[0], ny = b[1] + d[1];
          if (nx < 0 || ny < 0 || nx >= W || ny >= H || cells[nx + ',' + ny]) continue;
          cells[nx + ',' + ny] = true; list.push([nx, ny]);
        }
        // Half squares on empty cells beside the shape, one to a cell.
        var sides = [['right', 1, 0], ['left', -1, 0], ['down', 0, 1], ['up', 0, -1]], used = {};
        for (var tries = 0; halves.length < halfCount && tries < 200; tries++) {
          var c0 = R.pick(list), sd = R.pick(sides), hx = c0[0] - sd[1], hy = c0[1] - sd[2];
          if (hx < 0 || hy < 0 || hx >= W || hy >= H || cells[hx + ',' + hy] || used[hx + ',' + hy]) continue;
          used[hx + ',' + hy] = true;
          halves.push({ at: [hx, hy], side: sd[0], turn: R.int(0, 1) });
        }
        if (halves.length % 2) halves.pop();
      }
      var whole = list.length, area = whole + halves.length / 2;
      var traps = [];
      if (halves.length) {
        traps.push({ at: whole + halves.length, why: t('Kamu menghitung setengah petak sebagai petak utuh.', 'You counted the half squares as whole squares.'),
          hint: t('Dua setengah petak sama dengan 1 petak utuh.', 'Two half squares make 1 whole square.') });
        traps.push({ at: whole, why: t('Setengah petaknya belum dihitung.', 'The half squares are not counted yet.'),
          hint: t('Dua setengah petak sama dengan 1 petak utuh.', 'Two half squares make 1 whole square.') });
      }
      if (L) {
        traps.push({ at: L.w * L.h, why: t('Itu luas persegi panjang besar. Pojok yang terpotong bukan bagian bangun.', 'That is the area of the whole big rectangle. The cut-off corner is not part of the shape.'),
          hint: t('Kurangi luas persegi panjang besar dengan luas pojok yang terpotong, atau bagi bangun menjadi dua persegi panjang.', 'Take the cut-off corner away from the big rectangle, or split the shape into two rectangles.') });
        traps.push({ at: 2 * (L.w + L.h), why: t('Itu kelilingnya, bukan luasnya.', 'That is the perimeter, not the area.'),
          hint: t('Luas = banyak petak di dalam bangun.', 'Area = the number of squares inside the shape.') });
      }
      traps = traps.filter(function (tr) { return tr.at !== area; });
      var solution;
      if (L) {
        var a1 = L.w * (L.h - L.ch), a2 = (L.w - L.cw) * L.ch;
        solution = [t('Bagi bangun menjadi dua persegi panjang.', 'Split the shape into two rectangles.'),
          t('$@a \\times @b = @x$ dan $@c \\times @d = @y$', '$@a \\times @b = @x$ and $@c \\times @d = @y$', { a: L.w, b: L.h - L.ch, x: a1, c: L.w - L.cw, d: L.ch, y: a2 }),
          t('$@x + @y = @n$', '$@x + @y = @n$', { x: a1, y: a2, n: area }), t('Luasnya @n satuan luas.', 'The area is @n square units.', { n: area })];
      } else if (halves.length) {
        solution = [t('Ada @w petak utuh dan @h setengah petak.', 'There are @w whole squares and @h half squares.', { w: whole, h: halves.length }),
          t('@h setengah petak = @k petak utuh.', '@h half squares = @q.', { h: halves.length, k: halves.length / 2, q: N.count(halves.length / 2, '', 'whole square') }),
          t('$@w + @k = @n$', '$@w + @k = @n$', { w: whole, k: halves.length / 2, n: area }), t('Luasnya @n satuan luas.', 'The area is @n square units.', { n: area })];
      } else {
        solution = [t('Hitung petak setiap baris, lalu jumlahkan.', 'Count the squares in each row, then add.'), t('Luasnya @n satuan luas.', 'The area is @n square units.', { n: area })];
      }
      return {
        key: list.map(function (c) { return c.join(','); }).sort().join(';') + '|' + halves.map(function (hf) { return hf.at.join(',') + hf.side + hf.turn; }).join(';'),
        text: t('Berapa luas bangun yang diwarnai? (1 petak = 1 satuan luas)', 'What is the area of the coloured shape? (1 square = 1 square unit)'),
        visual: function (box) {
          var U = 64, s = D.box(box, W * U + 20, H * U + 20), n = 0;
          D.describe(s, t('Petak @w \u00d7 @h; petak berwarna di setiap baris dari atas: @l', 'A grid of @w \u00d7 @h squares; coloured squares in each row from the top: @l', { w: W, h: H, l: function (l) {
            var rows = [];
            for (var y = 0; y < H; y++) {
              var c = list.filter(function (e) { return e[1] === y; }).length, hc = halves.filter(function (e) { return e.at[1] === y; }).length;
              if (hc) rows.push(N.T(t('baris @r: @c utuh dan @k setengah', 'row @r: @c whole and @k half', { r: y + 1, c: c, k: hc }), l));
              else if (c) rows.push(N.T(t('baris @r: @c', 'row @r: @c', { r: y + 1, c: c }), l));
            }
            return rows.join(', ');
          } }));
          for (var i = 0; i < W * H; i++) {
            (function (cx, cy) {
              var on = cells[cx + ',' + cy];
              var r = D.svg('rect', { x: 10 + cx * U, y: 10 + cy * U, width: U, height: U, fill: on ? '#ffcc80' : '#fff', stroke: on ? '#e65100' : '#b0bec5', 'stroke-width': on ? 3 : 1.5, class: on ? 'tap' : '' }, s);
              if (on) r.addEventListener('pointerdown', function (ev) {
                ev.preventDefault();
                if (r.getAttribute('data-n')) return;
                r.setAttribute('data-n', ++n);
                D.text(s, 10 + cx * U + U / 2, 12 + cy * U + U / 2, String(n), { 'font-size': 26, 'font-weight': 'bold' });
              });
            })(i % W, Math.floor(i / W));
          }
          halves.forEach(function (hf) { D.svg('path', { d: 'M' + halfPoints(hf, U) + 'Z', fill: '#ffcc80', stroke: '#e65100', 'stroke-width': 3 }, s); });
        },
        input: { kind: 'number', answer: area, unit: t('satuan luas', 'square units'), traps: traps },
        hint: L ? t('Bagi bangun menjadi dua persegi panjang, hitung luas masing-masing, lalu jumlahkan.', 'Split the shape into two rectangles, find the area of each, then add them.')
          : halves.length ? t('Hitung petak utuh dulu. Dua setengah petak sama dengan 1 petak utuh.', 'Count the whole squares first. Two half squares make 1 whole square.')
            : t('Hitung petak berwarna baris demi baris.', 'Count the coloured squares row by row.'),
        solution: solution,
        explain: t('Luas mengukur seberapa besar permukaan bangun. Satuannya adalah persegi satuan, misalnya $\\text{cm}^2$.', 'Area measures how much surface a shape covers. Its unit is a unit square, for example $\\text{cm}^2$.')
      };
    }
  });

  N.define('MB4042', {
    title: t('Panjang Kali Lebar', 'Length Times Width'),
    intro: t('Luas persegi panjang = panjang × lebar.', 'Area of a rectangle = length × width.'),
    make: function (R) {
      var p = R.int(R.at(3, 3, 8), R.at(8, 15, 20)), l = R.int(2, R.at(6, 10, 15)), findWidth = R.chance(R.at(0.2, 0.35, 0.5));
      // The length is the longer side, as it is drawn.
      if (l > p) { var sw = l; l = p; p = sw; }
      if (l === p) p++;
      var L = p * l;
      var visual = function (box) {
        var sc = Math.min(44, 560 / p, 300 / l), s = D.box(box, p * sc + 180, l * sc + 100);
        D.describe(s, t('Persegi panjang berpetak; sisi atas bertanda @p cm, sisi kiri bertanda @w', 'A rectangle divided into squares; the top side is marked @p cm, the left side @w',
          { p: p, w: findWidth ? '? cm' : l + ' cm' }));
        for (var i = 0; i < p; i++) for (var j = 0; j < l; j++) D.svg('rect', { x: 90 + i * sc, y: 40 + j * sc, width: sc, height: sc, fill: '#e3f2fd', stroke: '#90caf9', 'stroke-width': 1 }, s);
        D.svg('rect', { x: 90, y: 40, width: p * sc, height: l * sc, fill: 'none', stroke: '#1e88e5', 'stroke-width': 5 }, s);
        D.text(s, 90 + p * sc / 2, 20, p + ' cm', { 'font-size': 28 });
        D.text(s, 45, 40 + l * sc / 2, findWidth ? '? cm' : l + ' cm', { 'font-size': 28 });
      };
      if (findWidth) {
        return {
          text: t('Luas persegi panjang @L $\\text{cm}^2$ dan panjangnya @p cm. Berapa lebarnya?', 'A rectangle has an area of @L $\\text{cm}^2$ and a length of @p cm. How wide is it?', { L: L, p: p }),
          visual: visual, input: { kind: 'number', answer: l, unit: 'cm', op: { op: ':', a: L, b: p } },
          hint: t('Lebar = luas : panjang.', 'Width = area ÷ length.'),
          solution: [t('$l = L : p$', '$w = A \\div l$'), t('$l = @L : @p = @l$ cm', '$w = @L \\div @p = @l$ cm', { L: L, p: p, l: l })],
          explain: t('Jika luas dan salah satu sisi diketahui, sisi lainnya didapat dengan pembagian.', 'If the area and one side are known, the other side is found by division.')
        };
      }
      return {
        text: t('Berapa luas persegi panjang dengan panjang @p cm dan lebar @l cm?', 'What is the area of a rectangle @p cm long and @l cm wide?', { p: p, l: l }),
        visual: visual, input: { kind: 'number', answer: L, unit: '$\\text{cm}^2$', op: { op: 'x', a: p, b: l }, traps: [{ at: 2 * (p + l),
          why: t('Itu kelilingnya, bukan luasnya.', 'That is the perimeter, not the area.'), hint: t('Luas = panjang × lebar.', 'Area = length × width.') }] },
        hint: t('Ada @l baris petak, setiap baris berisi @p petak.', 'There are @l rows of squares with @p squares in each row.', { p: p, l: l }),
        solution: [t('$L = p \\times l$', '$A = l \\times w$'), t('$L = @p \\times @l = @L\\ \\text{cm}^2$', '$A = @p \\times @l = @L\\ \\text{cm}^2$', { p: p, l: l, L: L })],
        explain: t('Mengalikan panjang dan lebar sama dengan menghitung semua petak satuan dengan cepat: banyak baris kali isi setiap baris.',
          'Multiplying length by width is a quick way of counting all the unit squares: the number of rows times the squares in each row.')
      };
    }
  });

  var ANGLES = [t('Sudut lancip', 'Acute angle'), t('Sudut siku-siku', 'Right angle'), t('Sudut tumpul', 'Obtuse angle')];
  var ANGLE_VERDICTS = [t('Kurang dari 90°, jadi sudut lancip.', 'Less than 90°, so it is an acute angle.'), t('Tepat 90°, jadi sudut siku-siku.', 'Exactly 90°, so it is a right angle.'),
    t('Lebih dari 90° tetapi kurang dari 180°, jadi sudut tumpul.', 'More than 90° but less than 180°, so it is an obtuse angle.')];
  // Two arms from (cx, cy): one turned rot degrees up from the right, the other deg further.
  function angleArms(s, cx, cy, L, rot, deg, right) {
    var a0 = -rot * Math.PI / 180, a1 = -(rot + deg) * Math.PI / 180;
    var p0 = [cx + L * Math.cos(a0), cy + L * Math.sin(a0)], p1 = [cx + L * Math.cos(a1), cy + L * Math.sin(a1)];
    D.svg('path', { d: 'M' + p0.join(' ') + ' L' + cx + ' ' + cy + ' L' + p1.join(' '), fill: 'none', stroke: '#334', 'stroke-width': 7, 'stroke-linecap': 'round' }, s);
    if (right) {
      var q = 34, u0 = [Math.cos(a0), Math.sin(a0)], u1 = [Math.cos(a1), Math.sin(a1)];
      D.svg('path', { d: 'M' + (cx + q * u0[0]) + ' ' + (cy + q * u0[1]) + ' l' + q * u1[0] + ' ' + q * u1[1] + ' l' + -q * u0[0] + ' ' + -q * u0[1], fill: 'none', stroke: '#e5533d', 'stroke-width': 4 }, s);
    } else {
      D.svg('path', { d: 'M' + (cx + 50 * Math.cos(a0)) + ' ' + (cy + 50 * Math.sin(a0)) + ' A50 50 0 0 0 ' + (cx + 50 * Math.cos(a1)) + ' ' + (cy + 50 * Math.sin(a1)), fill: 'none', stroke: '#e5533d', 'stroke-width': 4 }, s);
    }
    D.svg('circle', { cx: cx, cy: cy, r: 8, fill: '#334' }, s);
  }
  function compareAngles(R) {
    var a = R.int(35, 145), b = R.chance(0.2) ? a : a + (R.chance(0.5) ? 1 : -1) * R.int(12, 30);
    if (b < 25 || b > 155) b = a - (b - a);
    var ans = a > b ? 0 : b > a ? 1 : 2;
    // Usually the smaller opening gets the longer arms: the look that misleads.
    var longA = ans === 2 ? R.chance(0.5) : R.chance(0.75) ? ans === 1 : ans === 0, rotA = R.int(0, 25), rotB = R.int(0, 25);
    var opts = [t('Sudut A', 'Angle A'), t('Sudut B', 'Angle B'), t('Sama besar', 'They are equal')];
    var arms = function (long) { return long ? t('panjang', 'long') : t('pendek', 'short'); };
    var near = function (d) { return Math.round(d / 5) * 5; };
    return {
      key: ['cmp', a, b, longA, rotA, rotB].join(),
      text: t('Sudut mana yang lebih besar?', 'Which angle is bigger?'),
      visual: function (box) {
        var s = D.box(box, 860, 300);
        D.describe(s, t('Dua sudut. Sudut A: bukaan sekitar @a\u00b0, kakinya @p. Sudut B: bukaan sekitar @b\u00b0, kakinya @q.', 'Two angles. Angle A: an opening of about @a\u00b0 with @p arms. Angle B: an opening of about @b\u00b0 with @q arms.',
          { a: near(a), b: near(b), p: arms(longA), q: arms(!longA) }));
        angleArms(s, 215, 240, longA ? 190 : 110, rotA, a, false);
        angleArms(s, 645, 240, longA ? 110 : 190, rotB, b, false);
        D.text(s, 215, 280, 'A', { 'font-size': 32, 'font-weight': 'bold' });
        D.text(s, 645, 280, 'B', { 'font-size': 32, 'font-weight': 'bold' });
      },
      input: { kind: 'choice', options: opts, answer: ans,
        mistake: function (i) {
          if (i === 2) return mistake(t('Bukaan kedua sudut tidak sama.', 'The two openings are not the same.'),
            t('Letakkan pojok kertas pada setiap sudut, lalu bandingkan.', 'Put the corner of a sheet of paper on each angle, then compare.'));
          if ((i === 0) === longA) return mistake(t('Kaki sudut @x lebih panjang, tetapi besar sudut dilihat dari bukaannya, bukan dari panjang kakinya.', 'Angle @x has longer arms, but the size of an angle is how far it opens, not how long its arms are.', { x: i === 0 ? 'A' : 'B' }),
            t('Bayangkan kaki kedua sudut sama panjang, lalu bandingkan bukaannya.', 'Imagine both angles with arms of the same length, then compare how far they open.'));
          return mistake(ans === 2 ? t('Bukaan kedua sudut sama; hanya panjang kakinya yang berbeda.', 'Both angles open the same amount; only their arms differ in length.')
            : t('Bukaan sudut @x lebih kecil.', 'Angle @x opens less.', { x: i === 0 ? 'A' : 'B' }),
          t('Bandingkan bukaan kedua kaki, bukan panjangnya.', 'Compare how far the arms open, not how long they are.'));
        } },
      hint: t('Besar sudut adalah besar bukaan antara kedua kakinya. Panjang kaki tidak berpengaruh.', 'The size of an angle is how far its two arms open. The length of the arms does not matter.'),
      solution: [t('Sudut A sekitar @a°, sudut B sekitar @b°.', 'Angle A is about @a°, angle B about @b°.', { a: near(a), b: near(b) }),
        t('Jadi jawabannya: @o.', 'So the answer is: @o.', { o: opts[ans] })],
      explain: t('Besar sudut tidak bergantung pada panjang kakinya. Sudut dengan kaki pendek dapat lebih besar daripada sudut dengan kaki panjang.',
        'The size of an angle does not depend on the length of its arms. An angle with short arms can be bigger than one with long arms.')
    };
  }
  N.define('MB4051', {
    title: t('Jenis-Jenis Sudut', 'Acute, Right and Obtuse Angles'),
    intro: t('Bandingkan sudut dengan pojok kertas (sudut siku-siku, 90°).', 'Compare the angle with the corner of a sheet of paper (a right angle, 90°).'),
    make: function (R) {
      // Easy: far from a right angle; medium: nearer, and the hands of a clock; hard: close to a right
      // angle and turned further, the clock, and two angles to compare whose arms mislead.
      var form = R.level === 0 ? 'angle' : R.level === 1 ? (R.chance(0.3) ? 'clock' : 'angle') : R.pick(['angle', 'clock', 'compare', 'compare']);
      if (form === 'compare') return compareAngles(R);
      var hour = R.pick([1, 2, 3, 4, 5, 7, 8, 9, 10, 11]), steps = Math.min(hour, 12 - hour);
      var kind = form === 'clock' ? (steps < 3 ? 0 : steps === 3 ? 1 : 2) : R.int(0, 2),
        deg = form === 'clock' ? steps * 30 : kind === 0 ? R.int(R.at(20, 20, 65), R.at(50, 75, 82)) : kind === 1 ? 90 : R.int(R.at(130, 105, 98), R.at(165, 165, 115)),
        rot = R.int(-20, 20) * R.at(0.5, 1, 3);
      var clock = form === 'clock';
      return {
        key: clock ? 'clock' + hour : [kind, deg, rot].join(),
        text: clock ? t('Sudut apakah yang dibentuk kedua jarum jam ini?', 'What kind of angle do the two hands of this clock make?') : t('Sudut apakah ini?', 'What kind of angle is this?'),
        visual: function (box) {
          if (clock) { D.clockFace(D.box(box, 400, 400), { time: hour * 60 }); return; }
          var s = D.box(box, 460, 300);
          D.describe(s, kind === 1 ? t('Dua garis dari satu titik membentuk sudut yang ditandai kotak kecil', 'Two arms from one point make an angle marked with a small square')
            : t('Dua garis dari satu titik membentuk sudut sekitar @d\u00b0', 'Two arms from one point make an angle of about @d\u00b0', { d: Math.round(deg / 5) * 5 }));
          angleArms(s, 230, 240, 190, rot, deg, kind === 1);
        },
        input: { kind: 'choice', options: ANGLES, answer: kind,
          mistake: function (i) {
            if (i === 1) return mistake(t('Sudut siku-siku tepat 90°, seperti pojok kertas. Sudut ini tidak.', 'A right angle is exactly 90°, like the corner of a sheet of paper. This one is not.'),
              t('Letakkan pojok kertas pada sudutnya: pas, lebih kecil, atau lebih besar?', 'Put the corner of a sheet of paper on the angle: does it fit, is it smaller or bigger?'));
            if (kind === 1) return clock ? mistake(t('Dari angka 12 ke angka @h adalah seperempat putaran: tepat 90°.', 'From 12 to @h is a quarter turn: exactly 90°.', { h: hour }),
              t('Seperempat putaran jarum jam sama dengan sudut siku-siku.', 'A quarter turn of a clock hand is a right angle.'))
              : mistake(t('Sudut ini ditandai kotak kecil: itu tanda 90°.', 'This angle is marked with a small square: that means 90°.'),
                t('Kotak kecil pada sudut berarti sudut siku-siku.', 'A small square in the corner means a right angle.'));
            return mistake(i === 0 ? t('Sudut lancip lebih kecil dari 90°. Sudut ini lebih besar.', 'An acute angle is smaller than 90°. This one is bigger.')
              : t('Sudut tumpul lebih besar dari 90°. Sudut ini lebih kecil.', 'An obtuse angle is bigger than 90°. This one is smaller.'),
            clock ? t('Jarum di angka 12 dan 3 membentuk sudut siku-siku. Bandingkan dengan itu.', 'Hands at 12 and 3 make a right angle. Compare with that.')
              : t('Lihat bukaan kedua kakinya, bukan panjangnya.', 'Look at how far the two arms open, not how long they are.'));
          } },
        hint: clock ? t('Jarak antara dua angka berdekatan pada jam adalah 30°. Dari angka 12 ke angka 3 adalah 90°.', 'Two numbers next to each other on a clock are 30° apart. From 12 to 3 is 90°.')
          : t('Apakah sudutnya lebih kecil, sama dengan, atau lebih besar daripada pojok kertas?', 'Is the angle smaller than, equal to or bigger than the corner of a sheet of paper?'),
        solution: clock ? [t('Jarum panjang di angka 12, jarum pendek di angka @h.', 'The long hand is at 12, the short hand at @h.', { h: hour }),
          t('Di antara kedua jarum ada @k langkah angka, setiap langkah 30°: @k × 30° = @d°.', 'The hands are @s apart, each step 30°: @k × 30° = @d°.', { k: steps, s: N.count(steps, '', 'step'), d: deg }), ANGLE_VERDICTS[kind]]
          : [t('Besar sudut ini sekitar @d°.', 'This angle is about @d°.', { d: Math.round(deg / 5) * 5 }), ANGLE_VERDICTS[kind]],
        explain: t('Sudut lancip < 90°, sudut siku-siku = 90° (ditandai kotak kecil), sudut tumpul antara 90° dan 180°.',
          'Acute angle < 90°, right angle = 90° (marked with a small square), obtuse angle between 90° and 180°.')
      };
    }
  });

  var PETS = [t('Kucing', 'Cats'), t('Anjing', 'Dogs'), t('Ikan', 'Fish'), t('Burung', 'Birds'), t('Kelinci', 'Rabbits')];
  N.define('MB4061', {
    title: t('Hewan Peliharaan di Kelas Kita', 'Pets in Our Class'),
    intro: t('Diagram batang menunjukkan banyak siswa yang memelihara setiap hewan.', 'The bar chart shows how many pupils keep each kind of pet.'),
    make: function (R) {
      var cats = R.shuffle(PETS).slice(0, 4), vals;
      do { vals = cats.map(function () { return R.int(1, R.at(6, 10, 10)); }); } while (vals.filter(function (v) { return v === Math.max.apply(null, vals); }).length > 1);
      var visual = function (box) { D.barChart(box, cats.map(function (c) { return N.T(c); }), vals, { max: 10, step: 1 }); };
      var kind = R.at(R.pick([0, 2]), R.int(0, 3), R.pick([1, 3])), i = R.int(0, 3), j = (i + R.int(1, 3)) % 4;
      if (kind === 0) return {
        text: t('Berapa siswa yang memelihara @c?', 'How many pupils keep @c?', { c: cats[i] }), visual: visual,
        input: { kind: 'number', answer: vals[i] },
        hint: t('Ikuti puncak batang @c ke kiri sampai sumbu tegak.', 'Follow the top of the @c bar across to the scale on the left.', { c: cats[i] }),
        solution: [t('Puncak batang @c sejajar dengan angka @v.', 'The top of the @c bar lines up with @v.', { c: cats[i], v: vals[i] })],
        explain: t('Tinggi batang menunjukkan nilai data. Baca nilainya pada sumbu tegak.', 'The height of a bar shows the value. Read it off the vertical scale.')
      };
      if (kind === 1) {
        var hi = vals[i] >= vals[j] ? i : j, lo = hi === i ? j : i;
        return {
          text: t('Berapa selisih banyak siswa yang memelihara @a dan @b?', 'What is the difference between the number of pupils keeping @a and @b?', { a: cats[hi], b: cats[lo] }), visual: visual,
          input: { kind: 'number', answer: vals[hi] - vals[lo], op: { op: '-', a: vals[hi], b: vals[lo] } },
          hint: t('Baca kedua batang, lalu kurangkan.', 'Read both bars, then subtract.'),
          solution: [t('@a: @x, @b: @y.', '@a: @x, @b: @y.', { a: cats[hi], b: cats[lo], x: vals[hi], y: vals[lo] }), t('$@x - @y = @d$', '$@x - @y = @d$', { x: vals[hi], y: vals[lo], d: vals[hi] - vals[lo] })],
          explain: t('Selisih dua batang adalah beda tinggi keduanya.', 'The difference between two bars is the difference in their heights.')
        };
      }
      if (kind === 2) {
        var top = vals.indexOf(Math.max.apply(null, vals));
        return {
          key: 'top' + cats.map(function (c) { return N.T(c, 'id'); }).join() + vals.join(),
          text: t('Hewan apa yang paling banyak dipelihara?', 'Which pet is kept by the most pupils?'), visual: visual,
          input: { kind: 'choice', options: cats, answer: top },
          hint: t('Cari batang yang paling tinggi.', 'Look for the tallest bar.'),
          solution: [t('Batang tertinggi adalah @c dengan nilai @v.', 'The tallest bar is @c with @v.', { c: cats[top], v: vals[top] })],
          explain: t('Batang tertinggi menunjukkan data terbanyak, batang terpendek data paling sedikit.', 'The tallest bar shows the biggest value; the shortest bar the smallest.')
        };
      }
      var total = vals.reduce(function (a, b) { return a + b; }, 0);
      return {
        text: t('Berapa siswa seluruhnya yang memelihara hewan pada diagram ini?', 'How many pupils in all keep the pets shown in the chart?'), visual: visual,
        input: { kind: 'number', answer: total },
        hint: t('Baca setiap batang, lalu jumlahkan semuanya.', 'Read every bar, then add them all up.'),
        solution: [t('$' + vals.join(' + ') + ' = @t$', '$' + vals.join(' + ') + ' = @t$', { t: total })],
        explain: t('Jumlah seluruh data didapat dengan menjumlahkan nilai semua batang.', 'The total is found by adding the values of all the bars.')
      };
    }
  });

  // ---------- volume: counting unit cubes ----------

  // Columns of unit cubes on a floor of squares, drawn in oblique view: the front face square, the depth
  // going up to the right at half size. heights[d][x] is the column at depth d (0 at the front), x from the left.
  function cubeStack(box, heights) {
    var rows = heights.length, cols = heights[0].length, top = 0;
    heights.forEach(function (r) { r.forEach(function (h) { top = Math.max(top, h); }); });
    var U = Math.min(72, 560 / (cols + 0.5 * rows), 330 / (top + 0.5 * rows)), dx = U * 0.5, dy = U * 0.5;
    var Wd = (cols + 0.5 * rows) * U + 40, Hd = (top + 0.5 * rows) * U + 40;
    var s = D.box(box, Wd, Hd);
    var ink = '#5d4037';
    function cube(x, y, d) {
      var ox = 20 + x * U + d * dx, oy = Hd - 20 - y * U - d * dy;
      D.svg('path', { d: 'M' + ox + ' ' + oy + ' h' + U + ' v' + -U + ' h' + -U + 'Z', fill: '#ffb74d', stroke: ink, 'stroke-width': 2 }, s);
      D.svg('path', { d: 'M' + ox + ' ' + (oy - U) + ' l' + dx + ' ' + -dy + ' h' + U + ' l' + -dx + ' ' + dy + 'Z', fill: '#ffe0b2', stroke: ink, 'stroke-width': 2 }, s);
      D.svg('path', { d: 'M' + (ox + U) + ' ' + oy + ' l' + dx + ' ' + -dy + ' v' + -U + ' l' + -dx + ' ' + dy + 'Z', fill: '#fb8c00', stroke: ink, 'stroke-width': 2 }, s);
    }
    // The floor's squares first, so that the place of every column can be told.
    for (var fd = rows - 1; fd >= 0; fd--) for (var fx = 0; fx < cols; fx++) {
      var fox = 20 + fx * U + fd * dx, foy = Hd - 20 - fd * dy;
      D.svg('path', { d: 'M' + fox + ' ' + foy + ' l' + dx + ' ' + -dy + ' h' + U + ' l' + -dx + ' ' + dy + 'Z', fill: '#e0e0e0', stroke: '#9e9e9e', 'stroke-width': 1.5 }, s);
    }
    // Back to front, bottom to top, left to right: nearer cubes cover farther ones.
    for (var d = rows - 1; d >= 0; d--) for (var y = 0; y < top; y++) for (var x = 0; x < cols; x++) if (heights[d][x] > y) cube(x, y, d);
    return s;
  }
  // Cubes with a face no neighbour covers (front, top or right side): those a pupil can see.
  function seenCubes(heights) {
    var n = 0, rows = heights.length, cols = heights[0].length;
    function has(x, y, d) { return d >= 0 && d < rows && x >= 0 && x < cols && heights[d][x] > y; }
    for (var d = 0; d < rows; d++) for (var x = 0; x < cols; x++) for (var y = 0; y < heights[d][x]; y++) {
      if (!has(x, y, d - 1) || !has(x, y + 1, d) || !has(x + 1, y, d)) n++;
    }
    return n;
  }
  function rowWords(heights) {
    return function (l) {
      return heights.map(function (r, d) {
        var name = d === 0 ? t('baris depan', 'front row') : d === heights.length - 1 ? t('baris belakang', 'back row') : t('baris tengah', 'middle row');
        return N.T(name, l) + ': ' + r.join(', ');
      }).join('; ');
    };
  }
  N.define('MB4043', {
    title: t('Menghitung Volume dengan Kubus', 'Finding Volume by Counting Cubes'),
    intro: t('Volume adalah banyaknya kubus satuan yang mengisi sebuah bangun ruang.', 'Volume is the number of unit cubes that fill a solid.'),
    make: function (R) {
      // Easy: one layer or one row, every cube in sight; medium: solid cuboids, some cubes behind others;
      // hard: larger cuboids in cm³ and stacks whose front columns hide cubes behind them.
      var shape = R.level === 0 ? R.pick(['slab', 'wall', 'steps']) : R.level === 1 ? R.pick(['box', 'box', 'steps']) : R.pick(['box', 'stack', 'stack']);
      var heights = [], p, l, h, cm = R.level === 2 || (R.level === 1 && R.chance(0.3));
      if (shape === 'slab') { p = R.int(2, 5); l = R.int(2, 3); h = 1; }
      else if (shape === 'wall') { p = R.int(2, 5); l = 1; h = R.int(2, 3); }
      else if (shape === 'box') { p = R.int(R.at(2, 2, 3), R.at(3, 4, 5)); l = R.int(2, R.at(2, 3, 4)); h = R.int(2, R.at(2, 3, 4)); }
      if (shape === 'steps') {
        var cols = R.int(3, R.at(4, 5, 5)), row = [];
        for (var c = 0; c < cols; c++) row.push(R.int(1, R.at(3, 4, 4)));
        heights = [row];
      } else if (shape === 'stack') {
        // Each row behind is at least as high as the one in front, so that every column's top is seen.
        var w = R.int(3, 4), deep = 2, front = [];
        for (var x0 = 0; x0 < w; x0++) front.push(R.int(1, 2));
        heights = [front];
        for (var d0 = 1; d0 < deep; d0++) heights.push(heights[d0 - 1].map(function (v) { return Math.min(4, v + R.int(0, 2)); }));
        if (heights[deep - 1].join() === front.join()) heights[deep - 1][R.int(0, w - 1)] = Math.min(4, front[0] + 2);
      } else {
        for (var d1 = 0; d1 < l; d1++) { var r1 = []; for (var x1 = 0; x1 < p; x1++) r1.push(h); heights.push(r1); }
      }
      var V = 0, columns = 0;
      heights.forEach(function (r) { r.forEach(function (v) { V += v; if (v) columns++; }); });
      var seen = seenCubes(heights);
      var unit = cm ? '$\\text{cm}^3$' : t('kubus satuan', 'unit cubes');
      var cuboid = shape === 'slab' || shape === 'wall' || shape === 'box';
      var traps = [];
      function trap(at, why, hint) {
        if (at !== V && !traps.some(function (x) { return x.at === at; })) traps.push({ at: at, why: why, hint: hint });
      }
      if (cuboid && l > 1 && h > 1) {
        trap(seen, t('Kamu hanya menghitung kubus yang terlihat. Kubus di dalam dan di belakang juga ikut dihitung.', 'You counted only the cubes you can see. The cubes inside and at the back count too.'),
          t('Hitung satu lapisan ($@p \\times @l$), lalu kalikan dengan banyak lapisan.', 'Count one layer ($@p \\times @l$), then multiply by the number of layers.', { p: p, l: l }));
        trap(p * h, t('Kamu hanya menghitung kubus di sisi depan.', 'You counted only the cubes on the front.'),
          t('Ada @l lapis kubus ke belakang.', 'There are @l layers of cubes going back.', { l: l }));
        trap(p + l + h, t('Kamu menjumlahkan panjang, lebar, dan tinggi. Volume didapat dengan mengalikannya.', 'You added the length, width and height. The volume comes from multiplying them.'),
          t('Satu lapisan: $@p \\times @l$; lalu kalikan dengan tingginya.', 'One layer: $@p \\times @l$; then multiply by the height.', { p: p, l: l }));
      } else if (!cuboid) {
        trap(seen, t('Kamu hanya menghitung kubus yang terlihat. Kubus di bawah dan di belakang kubus lain juga ikut dihitung.', 'You counted only the cubes you can see. The cubes under and behind other cubes count too.'),
          t('Setiap tumpukan berdiri di lantai: hitung tinggi setiap tumpukan, lalu jumlahkan.', 'Every column stands on the floor: find the height of each column, then add them up.'));
        trap(columns, t('Kamu menghitung banyak tumpukan, bukan banyak kubus.', 'You counted the columns, not the cubes.'),
          t('Hitung tinggi setiap tumpukan, lalu jumlahkan.', 'Find the height of each column, then add them up.'));
      }
      var text = cuboid
        ? (cm ? t('Balok ini tersusun dari kubus satuan tanpa celah. Setiap kubus bervolume 1 $\\text{cm}^3$. Berapa volume balok?', 'This cuboid is built from unit cubes with no gaps. Each cube has a volume of 1 $\\text{cm}^3$. What is the volume of the cuboid?')
          : t('Balok ini tersusun dari kubus satuan tanpa celah. Berapa volumenya?', 'This cuboid is built from unit cubes with no gaps. What is its volume?'))
        : (cm ? t('Setiap kubus terletak di lantai atau di atas kubus lain, dan bervolume 1 $\\text{cm}^3$. Berapa volume tumpukan ini?', 'Every cube sits on the floor or on another cube and has a volume of 1 $\\text{cm}^3$. What is the volume of this stack?')
          : t('Setiap kubus terletak di lantai atau di atas kubus lain. Berapa volume tumpukan ini?', 'Every cube sits on the floor or on another cube. What is the volume of this stack?'));
      var ending = cm ? t('Volumenya @v $\\text{cm}^3$.', 'The volume is @v $\\text{cm}^3$.', { v: V }) : t('Volumenya @v kubus satuan.', 'The volume is @u.', { v: V, u: N.count(V, '', 'unit cube') });
      var solution, hint;
      if (cuboid) {
        hint = t('Hitung kubus pada satu lapisan, lalu kalikan dengan banyak lapisan.', 'Count the cubes in one layer, then multiply by the number of layers.');
        solution = h === 1 ? [t('Hanya ada satu lapisan: @p kubus ke samping, @l ke belakang.', 'There is only one layer: @p across, @l going back.', { p: p, l: l }),
          t('$@p \\times @l = @v$', '$@p \\times @l = @v$', { p: p, l: l, v: V }), ending]
          : [t('Ke samping @p kubus, ke belakang @l, ke atas @h.', '@p across, @l going back, @h up.', { p: p, l: l, h: h }),
            t('Satu lapisan: $@p \\times @l = @a$; ada @h lapisan.', 'One layer: $@p \\times @l = @a$; there are @n.', { p: p, l: l, a: p * l, h: h, n: N.count(h, '', 'layer') }),
            t('$@a \\times @h = @v$', '$@a \\times @h = @v$', { a: p * l, h: h, v: V }), ending];
      } else {
        var all = [];
        heights.forEach(function (r) { r.forEach(function (v) { all.push(v); }); });
        hint = t('Setiap tumpukan berdiri di lantai: hitung tinggi setiap tumpukan, lalu jumlahkan.', 'Every column stands on the floor: find the height of each column, then add them up.');
        solution = [heights.length > 1 ? t('Tinggi tumpukan, @r.', 'The heights of the columns, @r.', { r: function (lg) { return rowWords(heights)(lg); } })
          : t('Tinggi tumpukan dari kiri: @r.', 'The heights of the columns from the left: @r.', { r: heights[0].join(', ') }),
        t('$' + all.join(' + ') + ' = @v$', '$' + all.join(' + ') + ' = @v$', { v: V }), ending];
      }
      return {
        key: JSON.stringify([heights, cm]),
        text: text,
        visual: function (box) {
          var s = cubeStack(box, heights);
          D.describe(s, cuboid ? t('Balok dari kubus satuan: @p kubus ke samping, @l ke belakang, @h ke atas', 'A cuboid of unit cubes: @q across, @l going back, @h up', { p: p, l: l, h: h, q: N.count(p, '', 'cube') })
            : t('Tumpukan kubus; tinggi setiap tumpukan dari kiri, @r', 'Columns of cubes; the height of each column from the left, @r', { r: rowWords(heights) }));
        },
        input: { kind: 'number', answer: V, unit: unit, traps: traps },
        hint: hint,
        solution: solution,
        explain: t('Volume balok = banyak kubus pada satu lapisan × banyak lapisan. Kubus yang tersembunyi di belakang atau di bawah kubus lain juga ikut dihitung.',
          'The volume of a cuboid = the cubes in one layer × the number of layers. Cubes hidden behind or under other cubes count too.')
      };
    }
  });

  // ---------- presenting data in a bar chart ----------

  var FRUITS = [['apple', t('Apel', 'Apples')], ['orange', t('Jeruk', 'Oranges')], ['banana', t('Pisang', 'Bananas')],
    ['grape', t('Anggur', 'Grapes')], ['mango', t('Mangga', 'Mangoes')]];
  function tallyMarks(s, x, y, n) {
    for (var i = 0; i < n; i++) {
      var g = Math.floor(i / 5), k = i % 5, gx = x + g * 96;
      if (k < 4) D.svg('line', { x1: gx + k * 16, y1: y - 22, x2: gx + k * 16, y2: y + 22, stroke: '#263238', 'stroke-width': 5, 'stroke-linecap': 'round' }, s);
      else D.svg('line', { x1: gx - 10, y1: y + 16, x2: gx + 58, y2: y - 16, stroke: '#c62828', 'stroke-width': 5, 'stroke-linecap': 'round' }, s);
    }
  }
  N.define('MB4062', {
    title: t('Dari Tabel ke Diagram Batang', 'From a Table to a Bar Chart'),
    intro: t('Tinggi setiap batang menunjukkan banyaknya data.', 'The height of each bar shows how many there are.'),
    make: function (R) {
      // Easy: a frequency table; medium: a tally chart; hard: every pupil's answer drawn, to be counted first.
      var n = R.at(3, 4, 4), picked = R.shuffle(FRUITS).slice(0, n), cats = picked.map(function (f) { return f[1]; });
      var vals = cats.map(function () { return R.at(R.int(1, 9), R.int(3, 14), R.int(2, 8)); });
      var max = R.at(10, 15, 10);
      var input = { kind: 'bars', labels: cats, max: max, answer: vals, colors: ['#3b8fd9', '#e5533d', '#2eaa6a', '#f39c12'] };
      var visual, text, hint, solution;
      if (R.level === 0) {
        text = t('Buah kesukaan siswa kelas 4. Buatlah diagram batang dari tabel frekuensi ini.', 'The favourite fruits of the Year 4 pupils. Make a bar chart from this frequency table.');
        visual = function (box) {
          var tb = D.el('table', 'data', box), tr1 = D.el('tr', '', tb), tr2 = D.el('tr', '', tb);
          D.el('th', '', tr1, N.T(t('Buah', 'Fruit')));
          D.el('th', '', tr2, N.T(t('Banyak siswa', 'Pupils')));
          cats.forEach(function (c, i) { D.el('td', '', tr1, N.T(c)); D.el('td', '', tr2, String(vals[i])); });
        };
        hint = t('Tinggi setiap batang sama dengan bilangan pada tabel.', 'The height of each bar equals the number in the table.');
        solution = cats.map(function (c, i) { return t('@c: @v siswa, batang setinggi @v.', '@c: @p, a bar @v high.', { c: c, v: vals[i], p: N.count(vals[i], '', 'pupil') }); });
      } else if (R.level === 1) {
        text = t('Buah kesukaan siswa kelas 4 dicatat dengan turus. Buatlah diagram batangnya.', 'The favourite fruits of the Year 4 pupils, recorded with tally marks. Make the bar chart.');
        visual = function (box) {
          var s = D.box(box, 560, cats.length * 64 + 16, 'tally');
          D.describe(s, t('Tabel turus: @l', 'Tally chart: @l', { l: function (lg) {
            return cats.map(function (c, k) { return N.T(c, lg) + ' ' + N.T(N.count(vals[k], 'turus', 'tally mark'), lg); }).join(', ');
          } }));
          cats.forEach(function (c, k) {
            var y = 40 + k * 64;
            D.svg('rect', { x: 4, y: y - 30, width: 552, height: 60, fill: k % 2 ? '#f4f7fb' : '#fff', stroke: '#ccd' }, s);
            D.text(s, 90, y, c, { 'font-size': 28 });
            tallyMarks(s, 210, y, vals[k]);
          });
        };
        var asFours = vals.map(function (v) { return 4 * Math.floor(v / 5) + v % 5; });
        if (asFours.join() !== vals.join()) input.traps = [{ at: asFours,
          why: t('Setiap ikat lima berisi 5 turus: garis miringnya juga dihitung.', 'Each bundle holds 5 tally marks: the line across counts too.'),
          hint: t('Hitung ikatan lima-lima dulu (5, 10, 15), lalu tambahkan turus yang sisa.', 'Count the bundles of five first (5, 10, 15), then add the single marks left over.') }];
        hint = t('Hitung ikatan lima-lima dulu (5, 10, 15), lalu tambahkan turus yang sisa.', 'Count the bundles of five first (5, 10, 15), then add the single marks left over.');
        solution = cats.map(function (c, i) {
          var f = Math.floor(vals[i] / 5), o = vals[i] % 5;
          if (!f) return t('@c: @o turus tanpa ikat lima, jadi @v.', '@c: @m and no bundle, so @v.', { c: c, o: o, v: vals[i], m: N.count(o, '', 'single mark') });
          if (!o) return t('@c: @f ikat lima, $@f \\times 5 = @v$.', '@c: @b of five, $@f \\times 5 = @v$.', { c: c, f: f, v: vals[i], b: N.count(f, '', 'bundle') });
          return t('@c: @f ikat lima dan @o turus, $@f \\times 5 + @o = @v$.', '@c: @b of five and @m, $@f \\times 5 + @o = @v$.',
            { c: c, f: f, o: o, v: vals[i], b: N.count(f, '', 'bundle'), m: N.count(o, '', 'single mark') });
        });
      } else {
        var kinds = [];
        picked.forEach(function (f, i) { for (var k = 0; k < vals[i]; k++) kinds.push(f[0]); });
        kinds = R.shuffle(kinds);
        text = t('Setiap gambar adalah buah kesukaan seorang siswa. Hitung setiap jenis buah, lalu buatlah diagram batangnya.', 'Each picture is the favourite fruit of one pupil. Count each kind of fruit, then make the bar chart.');
        visual = function (box) { D.objectRows(box, function (i) { return kinds[i]; }, kinds.length, { perRow: 8, r: 26 }); };
        hint = t('Ketuk gambar satu per satu sambil menghitung setiap jenis buah. Buah yang sudah dihitung diberi nomor.', 'Tap the pictures one by one as you count each kind of fruit. A counted fruit gets a number.');
        solution = cats.map(function (c, i) { return t('@c: ada @v gambar, batang setinggi @v.', '@c: @p, a bar @v high.', { c: c, v: vals[i], p: N.count(vals[i], '', 'picture') }); });
      }
      return {
        text: text, visual: visual, input: input, hint: hint, solution: solution,
        explain: t('Tabel dan diagram batang memuat data yang sama. Pada diagram batang, data yang terbanyak dan tersedikit lebih mudah terlihat.',
          'A table and a bar chart hold the same data. In a bar chart, the biggest and the smallest values are easier to see.')
      };
    }
  });

  // ---------- multiples and factors ----------

  var YES_NO = [t('Ya', 'Yes'), t('Bukan', 'No')];
  function multiplesOf(k, upTo) { var out = []; for (var m = k; m <= upTo; m += k) out.push(m); return out; }
  function factorsOf(n) { var out = []; for (var d = 1; d <= n; d++) if (n % d === 0) out.push(d); return out; }

  // A number chart 1..n, ten to a row: multiples of a ringed, multiples of b coloured.
  function multiplesChart(box, n, a, b) {
    var C = 56, rows = Math.ceil(n / 10), s = D.box(box, 10 * C + 20, rows * C + 80);
    D.describe(s, t('Tabel bilangan 1 sampai @n. Dilingkari, kelipatan @a: @p. Diwarnai, kelipatan @b: @q.', 'A chart of the numbers 1 to @n. Ringed, multiples of @a: @p. Coloured in, multiples of @b: @q.',
      { n: n, a: a, b: b, p: multiplesOf(a, n).join(', '), q: multiplesOf(b, n).join(', ') }));
    for (var i = 1; i <= n; i++) {
      var x = 10 + ((i - 1) % 10) * C, y = 10 + Math.floor((i - 1) / 10) * C;
      D.svg('rect', { x: x, y: y, width: C, height: C, fill: i % b === 0 ? '#90caf9' : '#fff', stroke: '#90a4ae', 'stroke-width': 1.5 }, s);
      if (i % a === 0) D.svg('circle', { cx: x + C / 2, cy: y + C / 2, r: C / 2 - 5, fill: 'none', stroke: '#e5533d', 'stroke-width': 4 }, s);
      D.text(s, x + C / 2, y + C / 2 + 1, String(i), { 'font-size': 24 });
    }
    var ly = rows * C + 45;
    D.svg('circle', { cx: 40, cy: ly, r: 20, fill: 'none', stroke: '#e5533d', 'stroke-width': 4 }, s);
    D.text(s, 70, ly, t('kelipatan @a', 'multiples of @a', { a: a }), { 'font-size': 24, 'text-anchor': 'start' });
    D.svg('rect', { x: 300, y: ly - 20, width: 40, height: 40, fill: '#90caf9', stroke: '#90a4ae', 'stroke-width': 1.5 }, s);
    D.text(s, 350, ly, t('kelipatan @b', 'multiples of @b', { b: b }), { 'font-size': 24, 'text-anchor': 'start' });
    return s;
  }

  N.define('MB4071', {
    title: t('Kelipatan Suatu Bilangan', 'Multiples of a Number'),
    intro: t('Kelipatan suatu bilangan didapat dengan mengalikan bilangan itu dengan 1, 2, 3, 4, dan seterusnya.', 'The multiples of a number come from multiplying it by 1, 2, 3, 4 and so on.'),
    make: function (R) {
      var kind = R.at(R.pick([0, 0, 1, 2]), R.pick([0, 1, 1, 2, 2]), R.pick([0, 1, 2, 2]));
      var explain = t('Kelipatan @k adalah hasil kali @k dengan 1, 2, 3, dan seterusnya. Setiap kelipatan @k habis dibagi @k. Kelipatan persekutuan dua bilangan adalah kelipatan keduanya sekaligus.',
        'The multiples of @k are @k times 1, 2, 3 and so on. Every multiple of @k divides exactly by @k. A common multiple of two numbers is a multiple of both at once.', { k: 0 });
      if (kind === 0) {
        var k = R.int(R.at(2, 3, 6), R.at(6, 9, 12)), s0 = R.int(1, R.at(5, 8, 7)), gap = R.level === 2 ? R.int(1, 3) : 3;
        var terms = [0, 1, 2, 3, 4].slice(0, R.level === 2 ? 5 : 4).map(function (i) { return (s0 + i) * k; });
        var answer = terms[gap], shown = terms.map(function (v, i) { return i === gap ? '?' : String(v); }).join(', ');
        var before = terms[gap - 1];
        explain.v.k = k;
        return {
          text: R.level === 2 ? t('Bilangan berapa yang hilang pada barisan kelipatan @k ini? @l', 'Which number is missing from these multiples of @k? @l', { k: k, l: shown })
            : t('Ini kelipatan @k yang berurutan: @l. Bilangan berapa berikutnya?', 'These are multiples of @k in order: @l. Which number comes next?', { k: k, l: terms.slice(0, 3).join(', ') }),
          input: { kind: 'number', answer: answer, traps: [{ at: before + 1,
            why: t('Kelipatan @k naik @k setiap langkah, bukan 1.', 'Multiples of @k go up by @k at each step, not by 1.', { k: k }),
            hint: t('Tambahkan @k pada bilangan sebelumnya.', 'Add @k to the number before.', { k: k }) }] },
          hint: t('Kelipatan @k bertambah @k setiap langkah.', 'Multiples of @k go up by @k at each step.', { k: k }),
          solution: [t('Kelipatan @k bertambah @k setiap langkah.', 'Multiples of @k go up by @k at each step.', { k: k }),
            t('$@b + @k = @a$', '$@b + @k = @a$', { b: before, k: k, a: answer })],
          explain: explain
        };
      }
      if (kind === 1) {
        var k1 = R.int(R.at(2, 3, 6), R.at(5, 9, 12)), top = R.at(50, 80, 100);
        explain.v.k = k1;
        var rest = function (v) { return v % k1; };
        if (R.level === 0) {
          var yes = R.chance(0.5), m1 = R.int(3, Math.floor(top / k1) - 1), n1 = yes ? m1 * k1 : m1 * k1 + R.int(1, k1 - 1);
          return {
            text: t('Apakah @n kelipatan @k?', 'Is @n a multiple of @k?', { n: n1, k: k1 }),
            input: { kind: 'choice', options: YES_NO, answer: yes ? 0 : 1,
              mistake: function (i) {
                return i === 0 ? mistake(t('@n dibagi @k bersisa @r, jadi @n bukan kelipatan @k.', '@n divided by @k leaves @r, so @n is not a multiple of @k.', { n: n1, k: k1, r: rest(n1) }),
                  t('Kelipatan @k habis dibagi @k.', 'A multiple of @k divides exactly by @k.', { k: k1 }))
                  : mistake(t('$@m \\times @k = @n$, jadi @n kelipatan @k.', '$@m \\times @k = @n$, so @n is a multiple of @k.', { m: n1 / k1, k: k1, n: n1 }),
                    t('Coba kalikan @k dengan 2, 3, 4, … sampai @n.', 'Try @k times 2, 3, 4, … up to @n.', { k: k1, n: n1 }));
              } },
            hint: t('Bagilah @n dengan @k. Apakah ada sisanya?', 'Divide @n by @k. Is anything left over?', { n: n1, k: k1 }),
            solution: yes ? [t('$@n : @k = @m$ tanpa sisa.', '$@n \\div @k = @m$ with nothing left over.', { n: n1, k: k1, m: n1 / k1 }), t('Jadi jawabannya: Ya.', 'So the answer is: Yes.')]
              : [t('$@n : @k = @m$ sisa @r.', '$@n \\div @k = @m$ remainder @r.', { n: n1, k: k1, m: Math.floor(n1 / k1), r: rest(n1) }), t('Jadi jawabannya: Bukan.', 'So the answer is: No.')],
            explain: explain
          };
        }
        // Which number is a multiple: the others end in the same digit, are a factor, or are one off.
        var right = k1 * R.int(3, Math.floor(top / k1)), wrongs = [];
        var small = factorsOf(k1).filter(function (f) { return f > 1 && f < k1; });
        [right + 1, right - 1, k1 + 10 * R.int(1, 5), small.length ? R.pick(small) * R.int(3, 9) : right + k1 + 1, right + Math.floor(k1 / 2), k1 - 1]
          .forEach(function (v) { if (v > 1 && v <= top + 10 && v % k1 !== 0 && wrongs.indexOf(v) < 0) wrongs.push(v); });
        var o = R.options(right, R.shuffle(wrongs));
        return {
          text: t('Bilangan mana yang merupakan kelipatan @k?', 'Which number is a multiple of @k?', { k: k1 }),
          input: { kind: 'choice', options: o.options, answer: o.answer,
            mistake: function (i) {
              var v = o.options[i];
              if (v < k1) return mistake(t('@v lebih kecil dari @k. Kelipatan @k paling kecil adalah @k itu sendiri.', '@v is smaller than @k. The smallest multiple of @k is @k itself.', { v: v, k: k1 }),
                t('Kelipatan @k: @k, @a, @b, …', 'Multiples of @k: @k, @a, @b, …', { k: k1, a: 2 * k1, b: 3 * k1 }));
              if (k1 < 10 && v % 10 === k1) return mistake(t('Angka satuan @v sama dengan @k, tetapi @v dibagi @k bersisa @r.', 'The last digit of @v is the same as @k, but @v divided by @k leaves @r.', { v: v, k: k1, r: rest(v) }),
                t('Angka terakhir tidak menentukan kelipatan. Bagilah dengan @k.', 'The last digit does not decide it. Divide by @k.', { k: k1 }));
              return mistake(t('@v dibagi @k bersisa @r, jadi bukan kelipatan @k.', '@v divided by @k leaves @r, so it is not a multiple of @k.', { v: v, k: k1, r: rest(v) }),
                t('Kelipatan @k habis dibagi @k.', 'A multiple of @k divides exactly by @k.', { k: k1 }));
            } },
          hint: t('Bagilah setiap bilangan dengan @k: kelipatan @k habis dibagi @k.', 'Divide each number by @k: a multiple of @k divides exactly by @k.', { k: k1 }),
          solution: [t('$@m \\times @k = @n$', '$@m \\times @k = @n$', { m: right / k1, k: k1, n: right }), t('Jadi jawabannya @n.', 'So the answer is @n.', { n: right })],
          explain: explain
        };
      }
      // Common multiples on a number chart.
      var pair = R.pick(R.at([[2, 3], [2, 5], [3, 5], [3, 4], [2, 7]], [[3, 4], [4, 6], [3, 5], [4, 5], [2, 9], [6, 8], [3, 7], [4, 10]],
        [[4, 6], [6, 8], [6, 9], [4, 10], [6, 10], [8, 12], [9, 12], [5, 6], [4, 14]]));
      if (R.chance(0.5)) pair = [pair[1], pair[0]];
      var a = pair[0], b = pair[1], N2 = R.at(30, 50, 60), lcm = N.lcm(a, b);
      var common = multiplesOf(lcm, N2), onlyA = multiplesOf(a, N2).filter(function (v) { return v % b; }), onlyB = multiplesOf(b, N2).filter(function (v) { return v % a; });
      var visual = function (box) { multiplesChart(box, N2, a, b); };
      explain.v.k = a;
      var ask = R.level === 0 ? 0 : R.level === 1 ? R.pick([0, 1]) : R.pick([0, 1, 2]);
      var hintC = t('Cari bilangan yang dilingkari dan juga diwarnai.', 'Look for the numbers that are ringed and coloured in too.');
      if (ask === 0) {
        var c0 = R.pick(common), neither = [];
        for (var v0 = 2; v0 <= N2; v0++) if (v0 % a && v0 % b) neither.push(v0);
        var oc = R.options(c0, [R.pick(onlyA), R.pick(onlyB), R.pick(neither), R.pick(onlyA), R.pick(onlyB)]);
        return {
          text: t('Bilangan mana yang merupakan kelipatan @a dan juga kelipatan @b?', 'Which number is a multiple of @a and also a multiple of @b?', { a: a, b: b }),
          visual: visual,
          input: { kind: 'choice', options: oc.options, answer: oc.answer,
            mistake: function (i) {
              var v = oc.options[i];
              if (v % a === 0) return mistake(t('@v kelipatan @a, tetapi bukan kelipatan @b.', '@v is a multiple of @a, but not of @b.', { v: v, a: a, b: b }), hintC);
              if (v % b === 0) return mistake(t('@v kelipatan @b, tetapi bukan kelipatan @a.', '@v is a multiple of @b, but not of @a.', { v: v, a: a, b: b }), hintC);
              return mistake(t('@v bukan kelipatan @a dan bukan kelipatan @b.', '@v is a multiple of neither @a nor @b.', { v: v, a: a, b: b }), hintC);
            } },
          hint: hintC,
          solution: [t('Kelipatan persekutuan @a dan @b pada tabel: @l.', 'The common multiples of @a and @b on the chart: @l.', { a: a, b: b, l: common.join(', ') }),
            t('Jadi jawabannya @c.', 'So the answer is @c.', { c: c0 })],
          explain: explain
        };
      }
      if (ask === 1) {
        return {
          text: t('Berapa banyak bilangan pada tabel yang merupakan kelipatan @a dan juga kelipatan @b?', 'How many numbers on the chart are multiples of @a and of @b too?', { a: a, b: b }),
          visual: visual,
          input: { kind: 'number', answer: common.length, traps: [{ at: common.length + onlyA.length + onlyB.length,
            why: t('Kamu menghitung semua bilangan yang ditandai. Hitung hanya yang dilingkari dan juga diwarnai.', 'You counted every marked number. Count only those that are ringed and coloured in.'), hint: hintC }].concat(
            [onlyA.length + common.length, onlyB.length + common.length].filter(function (x) { return x !== common.length && x !== common.length + 1 && x !== common.length - 1; }).map(function (x) {
              return { at: x, why: t('Kamu menghitung kelipatan satu bilangan saja.', 'You counted the multiples of one number only.'), hint: hintC };
            })) },
          hint: hintC,
          solution: [t('Dilingkari dan juga diwarnai: @l.', 'Ringed and coloured in: @l.', { l: common.join(', ') }),
            t('Banyaknya @c.', 'That makes @c.', { c: common.length })],
          explain: explain
        };
      }
      return {
        text: t('Berapa kelipatan persekutuan @a dan @b yang paling kecil?', 'What is the smallest common multiple of @a and @b?', { a: a, b: b }),
        visual: visual,
        input: { kind: 'number', answer: lcm, traps: (a * b !== lcm ? [{ at: a * b,
          why: t('$@a \\times @b = @p$ memang kelipatan keduanya, tetapi ada yang lebih kecil.', '$@a \\times @b = @p$ is a multiple of both, but there is a smaller one.', { a: a, b: b, p: a * b }), hint: hintC }] : []) },
        hint: hintC,
        solution: [t('Kelipatan @a: @l, …', 'Multiples of @a: @l, …', { a: a, l: multiplesOf(a, lcm).join(', ') }),
          t('Kelipatan @b: @l, …', 'Multiples of @b: @l, …', { b: b, l: multiplesOf(b, lcm).join(', ') }),
          t('Yang pertama ada pada keduanya: @c.', 'The first one in both lists: @c.', { c: lcm })],
        explain: explain
      };
    }
  });

  // Squares laid out as a rectangle of rows; with outline only, the rows are marked and the rest left to work out.
  function squaresRectangle(box, rows, cols, outline) {
    var C = Math.min(48, 640 / cols, 300 / rows), s = D.box(box, cols * C + 110, rows * C + 70);
    D.describe(s, outline ? t('Persegi panjang dari @n persegi kecil; sisi kiri @r persegi, sisi atas belum diketahui', 'A rectangle of @n small squares; the left side is @q, the top side is not known', { n: rows * cols, r: rows, q: N.count(rows, '', 'square') })
      : t('Persegi panjang dari persegi kecil: @r baris, @c kolom', 'A rectangle of small squares: @q, @k', { r: rows, c: cols, q: N.count(rows, '', 'row'), k: N.count(cols, '', 'column') }));
    var x0 = 80, y0 = 50;
    for (var j = 0; j < rows; j++) for (var i = 0; i < (outline ? 1 : cols); i++) {
      D.svg('rect', { x: x0 + i * C, y: y0 + j * C, width: C, height: C, fill: '#c5e1a5', stroke: '#33691e', 'stroke-width': 2 }, s);
    }
    D.svg('rect', { x: x0, y: y0, width: cols * C, height: rows * C, fill: 'none', stroke: '#33691e', 'stroke-width': 4 }, s);
    D.text(s, 40, y0 + rows * C / 2, String(rows), { 'font-size': 30, 'font-weight': 'bold' });
    D.text(s, x0 + cols * C / 2, 24, outline ? '?' : String(cols), { 'font-size': 30, 'font-weight': 'bold' });
    return s;
  }

  N.define('MB4072', {
    title: t('Faktor Suatu Bilangan', 'Factors of a Number'),
    intro: t('Faktor suatu bilangan adalah bilangan yang dapat membagi habis bilangan itu.', 'A factor of a number is a number that divides it exactly.'),
    make: function (R) {
      var kind = R.at(R.pick([0, 1, 2]), R.pick([0, 1, 2, 3]), R.pick([0, 1, 2, 3]));
      var explain = t('Faktor selalu berpasangan: jika $a \\times b = n$, maka $a$ dan $b$ faktor dari $n$. Angka 1 dan bilangan itu sendiri selalu termasuk faktornya.',
        'Factors come in pairs: if $a \\times b = n$, then $a$ and $b$ are factors of $n$. 1 and the number itself are always among its factors.');
      var pool = R.at([6, 8, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 27, 28, 30], [12, 18, 20, 24, 28, 30, 32, 36, 40, 42, 44, 45, 48, 50, 54, 56, 60],
        [36, 48, 54, 60, 64, 72, 75, 80, 81, 84, 88, 90, 96, 98, 100]);
      var n = R.pick(pool), fs = factorsOf(n);
      var pairs = fs.filter(function (f) { return f * f <= n; }).map(function (f) { return f + ' \\times ' + n / f; });
      var pairSteps = t('Pasangan faktor: $@p$.', 'Factor pairs: $@p$.', { p: pairs.join(',\\ ') });
      if (kind === 0) {
        // The whole list among lists with a typical slip each.
        var inner = fs.filter(function (f) { return f !== 1 && f !== n; });
        var noEnds = inner.join(', '), lost = R.pick(inner);
        var noInner = fs.filter(function (f) { return f !== lost; }).join(', ');
        var extra = 2; while (n % extra === 0) extra++;
        if (extra > n) extra = n - 1;
        var withExtra = fs.concat([extra]).sort(function (x, y) { return x - y; }).join(', ');
        var multiples = [n, 2 * n, 3 * n, 4 * n].join(', ');
        var right = fs.join(', ');
        var why = {};
        why[noEnds] = mistake(t('1 dan @n juga faktor dari @n, sebab $1 \\times @n = @n$.', '1 and @n are factors of @n too, since $1 \\times @n = @n$.', { n: n }),
          t('Mulailah dari pasangan $1 \\times @n$.', 'Start with the pair $1 \\times @n$.', { n: n }));
        why[noInner] = mistake(t('Faktor @f terlewat: $@f \\times @g = @n$.', 'The factor @f is missing: $@f \\times @g = @n$.', { f: lost, g: n / lost, n: n }),
          t('Cari pasangan faktor satu per satu: coba bagi dengan 1, 2, 3, … secara berurutan.', 'Find the factor pairs one at a time: try dividing by 1, 2, 3, … in order.'));
        why[withExtra] = mistake(t('@x bukan faktor dari @n: @n dibagi @x bersisa @r.', '@x is not a factor of @n: @n divided by @x leaves @r.', { x: extra, n: n, r: n % extra }),
          t('Faktor membagi habis, tanpa sisa.', 'A factor divides exactly, with nothing left over.'));
        why[multiples] = mistake(t('Itu kelipatan @n, bukan faktornya. Faktor @n tidak lebih besar dari @n.', 'Those are multiples of @n, not its factors. No factor of @n is bigger than @n.', { n: n }),
          t('Faktor membagi @n; kelipatan adalah @n dikali 1, 2, 3, …', 'Factors divide @n; multiples are @n times 1, 2, 3, …', { n: n }));
        var distract = R.level === 0 ? [noEnds, multiples, noInner, withExtra] : [noEnds, noInner, withExtra, multiples];
        var o = R.options(right, distract.filter(function (x) { return x && x !== right; }));
        return {
          text: t('Daftar mana yang memuat semua faktor dari @n?', 'Which list holds all the factors of @n?', { n: n }),
          input: { kind: 'choice', options: o.options, answer: o.answer,
            mistake: function (i) { return why[o.options[i]] || null; } },
          hint: t('Cari pasangan bilangan yang hasil kalinya @n, mulai dari $1 \\times @n$.', 'Find the pairs of numbers whose product is @n, starting with $1 \\times @n$.', { n: n }),
          solution: [pairSteps, t('Faktor dari @n: @l.', 'The factors of @n: @l.', { n: n, l: right })],
          explain: explain
        };
      }
      if (kind === 1) {
        var sides = fs.filter(function (f) { return f > 1 && f < n && f <= R.at(5, 8, 10) && n / f <= R.at(10, 12, 25); });
        if (!sides.length) { n = R.at(12, 24, 48); fs = factorsOf(n); sides = [R.at(3, 4, 4)]; }
        var rows = R.pick(sides), cols = n / rows, outline = R.level === 2;
        return {
          key: 'pair' + n + 'x' + rows,
          text: t('@n persegi disusun menjadi persegi panjang dengan @r baris yang sama panjang. Berapa persegi dalam setiap baris? $@r \\times ? = @n$',
            '@n squares are laid out as a rectangle with @r equal rows. How many squares are in each row? $@r \\times ? = @n$', { n: n, r: rows }),
          visual: function (box) { squaresRectangle(box, rows, cols, outline); },
          input: { kind: 'number', answer: cols, op: { op: ':', a: n, b: rows } },
          hint: t('Bilangan berapa yang dikalikan @r hasilnya @n?', 'Which number times @r makes @n?', { r: rows, n: n }),
          solution: [t('@r dan @c adalah pasangan faktor dari @n: $@r \\times @c = @n$.', '@r and @c are a factor pair of @n: $@r \\times @c = @n$.', { r: rows, c: cols, n: n }),
            t('$@n : @r = @c$', '$@n \\div @r = @c$', { n: n, r: rows, c: cols })],
          explain: explain
        };
      }
      if (kind === 2) {
        if (R.level === 0) {
          // Whether k is a factor of n; now and then k is a multiple of n, the usual mix-up.
          var small = R.pick([4, 5, 6, 8, 9, 10, 12]), big = small * R.int(2, 4), flip = R.chance(0.3);
          var k, m;
          if (flip) { k = big; m = small; } else if (R.chance(0.5)) { m = R.pick(pool); k = R.pick(factorsOf(m).filter(function (f) { return f > 1 && f < m; })); }
          else { m = R.pick(pool); k = R.int(2, 9); }
          var yes = m % k === 0;
          return {
            text: t('Apakah @k faktor dari @m?', 'Is @k a factor of @m?', { k: k, m: m }),
            input: { kind: 'choice', options: YES_NO, answer: yes ? 0 : 1,
              mistake: function (i) {
                if (i === 0 && k > m) return mistake(t('@k lebih besar dari @m: @k kelipatan @m, bukan faktornya.', '@k is bigger than @m: it is a multiple of @m, not a factor.', { k: k, m: m }),
                  t('Faktor dari @m tidak pernah lebih besar dari @m.', 'A factor of @m is never bigger than @m.', { m: m }));
                return i === 0 ? mistake(t('@m dibagi @k bersisa @r, jadi @k bukan faktor dari @m.', '@m divided by @k leaves @r, so @k is not a factor of @m.', { m: m, k: k, r: m % k }),
                  t('Faktor membagi habis, tanpa sisa.', 'A factor divides exactly, with nothing left over.'))
                  : mistake(t('$@k \\times @q = @m$, jadi @k faktor dari @m.', '$@k \\times @q = @m$, so @k is a factor of @m.', { k: k, q: m / k, m: m }),
                    t('Bagilah @m dengan @k. Apakah ada sisanya?', 'Divide @m by @k. Is anything left over?', { m: m, k: k }));
              } },
            hint: t('Bagilah @m dengan @k. Apakah ada sisanya?', 'Divide @m by @k. Is anything left over?', { m: m, k: k }),
            solution: yes ? [t('$@m : @k = @q$ tanpa sisa.', '$@m \\div @k = @q$ with nothing left over.', { m: m, k: k, q: m / k }), t('Jadi jawabannya: Ya.', 'So the answer is: Yes.')]
              : [k > m ? t('@k lebih besar dari @m, jadi tidak dapat membagi @m.', '@k is bigger than @m, so it cannot divide @m.', { k: k, m: m })
                : t('$@m : @k = @q$ sisa @r.', '$@m \\div @k = @q$ remainder @r.', { m: m, k: k, q: Math.floor(m / k), r: m % k }), t('Jadi jawabannya: Bukan.', 'So the answer is: No.')],
            explain: explain
          };
        }
        // At the hard level the factor is not one that an even number or a glance gives away.
        var inner2 = fs.filter(function (f) { return f > 1 && f < n; }), harder = inner2.filter(function (f) { return f > 3; });
        var f0 = R.pick(R.level === 2 && harder.length ? harder : inner2), nots = [];
        [2 * n, f0 + 1, f0 - 1, R.int(2, 12), R.int(2, 12), n - 1, n + f0].forEach(function (v) { if (v > 1 && n % v !== 0 && nots.indexOf(v) < 0) nots.push(v); });
        var o2 = R.options(f0, R.shuffle(nots));
        return {
          text: t('Bilangan mana yang merupakan faktor dari @n?', 'Which number is a factor of @n?', { n: n }),
          input: { kind: 'choice', options: o2.options, answer: o2.answer,
            mistake: function (i) {
              var v = o2.options[i];
              if (v > n) return mistake(t('@v lebih besar dari @n. Faktor dari @n tidak pernah lebih besar dari @n.', '@v is bigger than @n. A factor of @n is never bigger than @n.', { v: v, n: n }),
                v % n === 0 ? t('@v kelipatan @n, bukan faktornya.', '@v is a multiple of @n, not a factor.', { v: v, n: n }) : t('Faktor membagi habis, tanpa sisa.', 'A factor divides exactly, with nothing left over.'));
              return mistake(t('@n dibagi @v bersisa @r, jadi @v bukan faktor dari @n.', '@n divided by @v leaves @r, so @v is not a factor of @n.', { n: n, v: v, r: n % v }),
                t('Faktor membagi habis, tanpa sisa.', 'A factor divides exactly, with nothing left over.'));
            } },
          hint: t('Bagilah @n dengan setiap bilangan: faktor membagi habis.', 'Divide @n by each number: a factor divides it exactly.', { n: n }),
          solution: [t('$@n : @f = @q$ tanpa sisa.', '$@n \\div @f = @q$ with nothing left over.', { n: n, f: f0, q: n / f0 }), t('Jadi jawabannya @f.', 'So the answer is @f.', { f: f0 })],
          explain: explain
        };
      }
      // How many factors: the pairs, with 1 and n, and a square's root counted once.
      var root = Math.round(Math.sqrt(n)), square = root * root === n;
      var traps = [{ at: fs.length - 2, why: t('Kamu lupa 1 dan @n: keduanya juga faktor dari @n.', 'You left out 1 and @n: both are factors of @n too.', { n: n }),
        hint: t('Mulailah dari pasangan $1 \\times @n$.', 'Start with the pair $1 \\times @n$.', { n: n }) }];
      if (square) traps.push({ at: fs.length + 1, why: t('Pada $@r \\times @r$, faktor @r dihitung sekali saja.', 'In $@r \\times @r$, the factor @r is counted only once.', { r: root }),
        hint: t('Tulis setiap faktor sekali saja, lalu hitung.', 'Write each factor only once, then count.') });
      return {
        text: t('Berapa banyak faktor dari @n?', 'How many factors does @n have?', { n: n }),
        input: { kind: 'number', answer: fs.length, traps: traps },
        hint: t('Cari pasangan faktornya mulai dari $1 \\times @n$, lalu hitung semua faktornya.', 'Find its factor pairs starting with $1 \\times @n$, then count all the factors.', { n: n }),
        solution: [pairSteps, t('Faktor dari @n: @l.', 'The factors of @n: @l.', { n: n, l: fs.join(', ') }),
          t('Banyaknya faktor: @c.', 'The number of factors: @c.', { c: fs.length })],
        explain: explain
      };
    }
  });

  var PIECE_NAMES = { square: ['keping persegi', 'square piece'], tri: ['keping segitiga', 'triangle piece'], rect2: ['keping persegi panjang', 'rectangle piece'],
    rect3: ['keping persegi panjang panjang', 'long rectangle piece'], bigtri: ['keping segitiga besar', 'big triangle piece'], L3: ['keping bentuk L kecil', 'small L piece'],
    square2: ['keping persegi besar', 'big square piece'] };
  var PIECE_AREA = { square: 1, tri: 0.5, rect2: 2, rect3: 3, bigtri: 2, L3: 3, square2: 4 };
  // "2 keping segitiga, 1 keping persegi panjang": the pieces counted by shape, largest first.
  function pieceList(pieces) {
    var order = [], counts = {};
    pieces.forEach(function (p) { if (!counts[p]) { counts[p] = 0; order.push(p); } counts[p]++; });
    order.sort(function (a, b) { return PIECE_AREA[b] - PIECE_AREA[a]; });
    return function (l) { return order.map(function (p) { return N.T(N.count(counts[p], PIECE_NAMES[p][0], PIECE_NAMES[p][1]), l); }).join(', '); };
  }
  function areaSum(pieces) {
    return function (l) {
      var parts = pieces.slice().sort(function (a, b) { return PIECE_AREA[b] - PIECE_AREA[a]; }).map(function (p) { return N.fmtTex(PIECE_AREA[p], l); });
      return parts.join(' + ');
    };
  }

  N.define('MB4081', {
    title: t('Satu Bangun, Banyak Cara', 'One Shape, Many Ways'),
    intro: t('Sebuah bangun dapat disusun dari kepingan dengan lebih dari satu cara.', 'A shape can be made from pieces in more than one way.'),
    make: function (R) {
      // Easy: rectangles and squares; medium: triangles and corners cut in half too; hard: larger pieces and
      // shapes, and sometimes a way to differ from.
      var opts = { cols: R.at(5, 6, 7), rows: R.at(3, 4, 4), cells: R.int(R.at(4, 5, 7), R.at(6, 8, 10)), halves: R.at(0, 0.3, 0.4),
        shapes: R.at(['rect2', 'rect2', 'square'], ['rect2', 'rect2', 'L3', 'tri', 'square'], ['rect3', 'L3', 'bigtri', 'rect2', 'square2', 'tri']) };
      var task, ways;
      // Only shapes that can be covered in two ways at least.
      do {
        task = N.compose.make(R, opts);
        ways = task.pieces.length < 2 || task.pieces.length > 7 ? [] : N.compose.solve(task, 3);
      } while (ways.length < 2);
      var area = N.compose.area(task), n = task.pieces.length;
      var explain = t('Bangun yang sama dapat disusun dengan cara yang berbeda-beda. Luasnya tetap sama, yaitu jumlah luas semua kepingannya.',
        'The same shape can be put together in different ways. Its area stays the same: the sum of the areas of all its pieces.');
      var sum = t('Luas kepingan: $@s = @a$ petak, sama dengan luas bangun.', 'Area of the pieces: $@s = @a$ squares, the same as the area of the shape.', { s: areaSum(task.pieces), a: area });
      // How many rectangles of two squares cover the shape, where they can.
      if (R.chance(0.2) && area === Math.round(area) && area % 2 === 0 && area <= 10) {
        var dominoes = { cols: task.cols, rows: task.rows, outline: task.outline, pieces: [] };
        for (var d = 0; d < area / 2; d++) dominoes.pieces.push('rect2');
        if (N.compose.solve(dominoes, 1).length) {
          return {
            text: t('Bangun ini akan ditutup hanya dengan keping persegi panjang seukuran 2 petak. Berapa keping yang diperlukan?',
              'This shape is to be covered with rectangle pieces of 2 squares only. How many pieces are needed?'),
            visual: function (box) { N.draw.composeBoard(box, dominoes); },
            input: { kind: 'number', answer: area / 2, op: { op: ':', a: area, b: 2 }, traps: [{ at: area, why: t('Itu luas bangunnya. Setiap keping menutup 2 petak.', 'That is the area of the shape. Each piece covers 2 squares.'),
              hint: t('Bagilah luasnya dengan 2.', 'Divide the area by 2.') }] },
            hint: t('Hitung dulu luas bangun dalam petak.', 'First find the area of the shape in squares.'),
            solution: [t('Luas bangun: @a petak.', 'Area of the shape: @a squares.', { a: area }), t('$@a : 2 = @n$', '$@a \\div 2 = @n$', { a: area, n: area / 2 }),
              t('Jadi diperlukan @n keping persegi panjang.', 'So @p are needed.', { n: area / 2, p: N.count(area / 2, '', 'rectangle piece') })],
            explain: explain
          };
        }
      }
      task.kind = 'compose';
      var example = null;
      if (ways.length >= 3 && R.chance(R.at(0, 0.3, 0.5))) {
        example = ways[R.int(0, ways.length - 1)];
        // The answer shown is another way than the example.
        task.answer = ways.filter(function (w) { return !N.compose.same(task, w, example); })[0];
        task.unlike = example;
      }
      var shown = example;
      return {
        text: example ? t('Sinta menutup bangun ini seperti pada gambar. Tutuplah bangun di papan dengan kepingan yang sama, tetapi dengan cara lain.',
          'Sinta covered this shape as in the picture. Cover the shape on the board with the same pieces, but in another way.')
          : t('Tutup bangun bergaris putus-putus dengan semua kepingan di baki. Ada lebih dari satu cara; setiap cara yang menutup tepat benar.',
            'Cover the dashed shape with all the pieces in the tray. There is more than one way; any way that covers it exactly is right.'),
        visual: example ? function (box) {
          N.draw.composeBoard(box, task, { unit: 50, placements: shown, name: t('Cara Sinta: bangun yang sama, tertutup oleh @l', 'Sinta\u2019s way: the same shape, covered by @l', { l: pieceList(task.pieces) }) });
        } : null,
        input: task,
        hint: example ? t('Cari bagian yang bisa ditutup dengan keping lain atau dengan keping yang diputar.', 'Look for a part that another piece, or a piece turned, could cover.')
          : t('Letakkan dulu keping yang paling besar, lalu isi sisanya.', 'Place the biggest piece first, then fill what is left.'),
        solution: [t('Di baki ada @l.', 'The tray holds @l.', { l: pieceList(task.pieces) }), sum,
          example ? t('Ubah letak atau arah beberapa keping dari cara Sinta, sampai bangun tertutup lagi tanpa celah dan tanpa tumpukan.',
            'Change where some of Sinta\u2019s pieces lie or how they are turned, until the shape is covered again with no gaps and no overlaps.')
            : t('Letakkan keping besar dulu, lalu keping kecil di sisanya, sampai tidak ada celah dan tidak ada tumpukan.',
              'Place the big pieces first, then the small ones in what is left, until there are no gaps and no overlaps.'),
          t('Jadi bangun itu tersusun dari @n keping.', 'So the shape is made of @p.', { n: n, p: N.count(n, '', 'piece') })],
        explain: explain
      };
    }
  });
})();
