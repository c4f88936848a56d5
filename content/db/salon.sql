-- The make-over's hair styles and dyes, and the dress-up's wardrobe. A price of 0 means free.

-- The make-over takes ids 1 to 5 for hair styles and 6 to 10 for dyes.
INSERT INTO maketool (id, name, selnum, issel) VALUES (1, 'hair_drier', 0, 0), (2, 'hair_dye', 0, 0);
INSERT INTO makeopt (id, name, num, state, coin) VALUES
    (1, 'hair_drier', 1, 1, 0), (2, 'hair_drier', 2, 1, 0), (3, 'hair_drier', 3, 1, 0),
    (4, 'hair_drier', 4, 1, 0), (5, 'hair_drier', 5, 7, 5),
    (6, 'hair_dye', 1, 1, 0), (7, 'hair_dye', 2, 1, 0), (8, 'hair_dye', 3, 1, 0),
    (9, 'hair_dye', 4, 7, 4), (10, 'hair_dye', 5, 1, 0);

-- The boxes stand from the bottom up, as the pieces sit on the pet. Each names the two praises that may follow a choice.
CREATE TEMP TABLE outfit_category (id INTEGER, name TEXT, praise1 INTEGER, praise2 INTEGER);
INSERT INTO outfit_category VALUES (1, 'tailwear', 3, 1), (2, 'necklace', 1, 2), (3, 'headwear', 2, 3);

-- A row without a pet is offered to all four. Numbers 1, 4 and 8 are a different piece for each pet (art/outfits/).
CREATE TEMP TABLE outfit (name TEXT, num INTEGER, coin INTEGER, pet TEXT);
INSERT INTO outfit (name, num, coin) VALUES
    ('headwear', 0, 0), ('headwear', 1, 0), ('headwear', 2, 0), ('headwear', 3, 0), ('headwear', 4, 0),
    ('headwear', 5, 0), ('headwear', 6, 5), ('headwear', 7, 0), ('headwear', 8, 6), ('headwear', 9, 8),
    ('necklace', 0, 0), ('necklace', 1, 0), ('necklace', 2, 0), ('necklace', 3, 0), ('necklace', 4, 0),
    ('necklace', 5, 0), ('necklace', 6, 3), ('necklace', 7, 0), ('necklace', 8, 0), ('necklace', 9, 6),
    ('tailwear', 0, 0), ('tailwear', 1, 0), ('tailwear', 2, 0), ('tailwear', 3, 0), ('tailwear', 4, 0),
    ('tailwear', 5, 0), ('tailwear', 6, 0), ('tailwear', 7, 0), ('tailwear', 8, 4), ('tailwear', 9, 5);

CREATE TEMP VIEW outfit_category_row AS
    SELECT petmodel.name AS pet, category.id, category.name, 0 AS selnum, 0 AS issel,
           printf('praise_%s_%d.mp3', petmodel.name, praise1) AS sound1,
           printf('praise_%s_%d.mp3', petmodel.name, praise2) AS sound2
    FROM petmodel, outfit_category AS category;
CREATE TEMP VIEW outfit_row AS
    SELECT petmodel.name AS pet, 100 * category.id + num AS id, category.name, num, iif(coin > 0, 7, 1) AS state, coin
    FROM petmodel JOIN outfit ON ifnull(outfit.pet, petmodel.name) = petmodel.name
                  JOIN outfit_category AS category ON category.name = outfit.name;

INSERT INTO petAtool (id, name, selnum, issel, sound1, sound2)
    SELECT id, name, selnum, issel, sound1, sound2 FROM outfit_category_row WHERE pet = 'petA' ORDER BY id;
INSERT INTO petAopt (id, name, num, state, coin)
    SELECT id, name, num, state, coin FROM outfit_row WHERE pet = 'petA' ORDER BY id;
INSERT INTO petBtool (id, name, selnum, issel, sound1, sound2)
    SELECT id, name, selnum, issel, sound1, sound2 FROM outfit_category_row WHERE pet = 'petB' ORDER BY id;
INSERT INTO petBopt (id, name, num, state, coin)
    SELECT id, name, num, state, coin FROM outfit_row WHERE pet = 'petB' ORDER BY id;
INSERT INTO petCtool (id, name, selnum, issel, sound1, sound2)
    SELECT id, name, selnum, issel, sound1, sound2 FROM outfit_category_row WHERE pet = 'petC' ORDER BY id;
INSERT INTO petCopt (id, name, num, state, coin)
    SELECT id, name, num, state, coin FROM outfit_row WHERE pet = 'petC' ORDER BY id;
INSERT INTO petDtool (id, name, selnum, issel, sound1, sound2)
    SELECT id, name, selnum, issel, sound1, sound2 FROM outfit_category_row WHERE pet = 'petD' ORDER BY id;
INSERT INTO petDopt (id, name, num, state, coin)
    SELECT id, name, num, state, coin FROM outfit_row WHERE pet = 'petD' ORDER BY id;

-- Nothing is rubbed in the dress-up: these rows only remember which categories have paid their coin.
INSERT INTO blockdress (id, name, x, y, w, h, percent, ok) SELECT id, name, 0, 0, 0, 0, 0, 0 FROM outfit_category;
