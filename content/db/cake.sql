-- Decorating and eating the cake.

-- The layers of the cake; the id is the category. Each place is the middle of the layer's pictures.
INSERT INTO cake (id, name, selnum, x, y, level) VALUES
    (1, 'sponge', 1, 480, 286, 2),
    (2, 'icing', 0, 480, 316, 3),
    (3, 'plate', 1, 480, 186, 1),
    (4, 'fruit', 0, 480, 371, 5),
    (5, 'sweets', 0, 480, 171, 6),
    (6, 'topper', 0, 480, 477, 4);

INSERT INTO caketool (id, name, selnum, issel, sound1, sound2) VALUES
    (1, 'sponge', 1, 0, 'praise_cake_1.mp3', 'praise_cake_2.mp3'),
    (2, 'icing', 1, 0, 'praise_cake_2.mp3', 'praise_cake_3.mp3'),
    (3, 'plate', 1, 0, 'praise_cake_3.mp3', 'praise_cake_1.mp3'),
    (4, 'fruit', 1, 0, 'praise_cake_1.mp3', 'praise_cake_2.mp3'),
    (5, 'sweets', 1, 0, 'praise_cake_2.mp3', 'praise_cake_3.mp3'),
    (6, 'topper', 1, 0, 'praise_cake_3.mp3', 'praise_cake_1.mp3');

INSERT INTO cakeopt (id, name, num, state, coin) VALUES
    (1, 'sponge', 1, 1, 0), (2, 'sponge', 2, 1, 0), (3, 'sponge', 3, 1, 0),
    (4, 'sponge', 4, 1, 0), (5, 'sponge', 5, 7, 5), (6, 'sponge', 6, 1, 0),
    (7, 'icing', 1, 1, 0), (8, 'icing', 2, 1, 0), (9, 'icing', 3, 1, 0),
    (10, 'icing', 4, 1, 0), (11, 'icing', 5, 1, 0), (12, 'icing', 6, 7, 4),
    (13, 'plate', 1, 1, 0), (14, 'plate', 2, 1, 0), (15, 'plate', 3, 1, 0),
    (16, 'plate', 4, 1, 0), (17, 'plate', 5, 1, 0), (18, 'plate', 6, 7, 6),
    (19, 'fruit', 1, 1, 0), (20, 'fruit', 2, 1, 0), (21, 'fruit', 3, 1, 0),
    (22, 'fruit', 4, 1, 0), (23, 'fruit', 5, 7, 3), (24, 'fruit', 6, 1, 0),
    (25, 'sweets', 1, 1, 0), (26, 'sweets', 2, 1, 0), (27, 'sweets', 3, 1, 0),
    (28, 'sweets', 4, 1, 0), (29, 'sweets', 5, 7, 4), (30, 'sweets', 6, 7, 5),
    (31, 'topper', 1, 1, 0), (32, 'topper', 2, 1, 0), (33, 'topper', 3, 1, 0),
    (34, 'topper', 4, 7, 6), (35, 'topper', 5, 1, 0), (36, 'topper', 6, 7, 8);

-- Five cells by five over the cake at every screen shape; the eighth cell finishes the meal.
INSERT INTO blockcake (id, name, x, y, w, h, percent, ok) VALUES (1, 'eat', 355, 160, 250, 250, 0.3, 0);
