-- Each pet's grooming tools, in order, and the areas that they must rub.

-- A tool works right under the finger, at its grip point (ax, ay); its particles start at (psqx, psqy).
create temp table grooming_tool (name text, ax real, ay real, psqx real, psqy real);
insert into grooming_tool values
    ('shampoo', 0.176, 0.857, 0.176, 0.857),
    ('shower_head', 0.143, 0.560, 0.333, 0.736),
    ('hair_drier', 0.100, 0.700, 0.110, 0.700),
    ('towel', 0.500, 0.500, 0.500, 0.500),
    ('comb', 0.350, 0.632, 0.350, 0.632),
    ('scissors', 0.300, 0.667, 0.300, 0.667);

create temp table grooming_step (pet text, id integer, name text);
insert into grooming_step values
    ('petA', 1, 'shampoo'), ('petA', 2, 'shower_head'), ('petA', 3, 'towel'), ('petA', 4, 'hair_drier'), ('petA', 5, 'comb'),
    ('petB', 1, 'shampoo'), ('petB', 2, 'shower_head'), ('petB', 3, 'towel'), ('petB', 4, 'hair_drier'), ('petB', 5, 'comb'),
    ('petC', 1, 'scissors'), ('petC', 2, 'shampoo'), ('petC', 3, 'shower_head'), ('petC', 4, 'towel'), ('petC', 5, 'hair_drier'), ('petC', 6, 'comb'),
    ('petD', 1, 'scissors'), ('petD', 2, 'shampoo'), ('petD', 3, 'shower_head'), ('petD', 4, 'towel'), ('petD', 5, 'hair_drier'), ('petD', 6, 'comb');

-- Each pet's body, head and tail, in cells of 50. They lie on the pet also where a tall screen lifts it by 40.
create temp table grooming_area (pet text, part integer, x integer, y integer, w integer, h integer);
insert into grooming_area values
    ('petA', 1, 380, 150, 200, 150), ('petA', 2, 355, 330, 250, 200), ('petA', 3, 580, 180, 100, 150),
    ('petB', 1, 330, 150, 250, 150), ('petB', 2, 375, 350, 300, 200), ('petB', 3, 280, 290, 100, 100),
    ('petC', 1, 400, 150, 150, 150), ('petC', 2, 380, 320, 200, 200), ('petC', 3, 280, 230, 100, 250),
    ('petD', 1, 355, 150, 250, 150), ('petD', 2, 355, 330, 250, 200), ('petD', 3, 625, 220, 50, 150);

-- Overgrown fur also stands out from the ears, cheeks and tail, and no later tool would take it away.
create temp table grooming_fringe (pet text, part integer, x integer, y integer, w integer, h integer);
insert into grooming_fringe values
    ('petC', 4, 355, 520, 250, 50), ('petC', 5, 580, 340, 50, 100), ('petC', 6, 230, 400, 50, 100), ('petC', 7, 550, 150, 50, 100),
    ('petD', 4, 355, 530, 250, 50), ('petD', 5, 305, 290, 50, 150), ('petD', 6, 605, 370, 50, 100);

create temp view grooming_tool_row as
    select pet, id, name, ax, ay, ax as px, ay as py, psqx, psqy,
           name || '_pick.mp3' as picksound, name || '_use.mp3' as usesound
    from grooming_step join grooming_tool using (name) order by id;
-- The shampoo leaves nothing behind, so it need not be thorough; the towel leaves some water for the drier.
create temp view grooming_area_row as
    select pet, 10 * id + part as id, name, x, y, w, h,
           case name when 'shampoo' then 0.55 when 'towel' then 0.35 else 0.8 end as percent
    from grooming_step join grooming_area using (pet)
    union all
    select pet, 10 * id + part, name, x, y, w, h, 0.8
    from grooming_step join grooming_fringe using (pet) where name = 'scissors'
    order by 2;

insert into petAspatool (id, name, ax, ay, px, py, psqx, psqy, picksound, usesound)
    select id, name, ax, ay, px, py, psqx, psqy, picksound, usesound from grooming_tool_row where pet = 'petA';
insert into blockpetA (id, name, x, y, w, h, percent, ok)
    select id, name, x, y, w, h, percent, 0 from grooming_area_row where pet = 'petA';
insert into petBspatool (id, name, ax, ay, px, py, psqx, psqy, picksound, usesound)
    select id, name, ax, ay, px, py, psqx, psqy, picksound, usesound from grooming_tool_row where pet = 'petB';
insert into blockpetB (id, name, x, y, w, h, percent, ok)
    select id, name, x, y, w, h, percent, 0 from grooming_area_row where pet = 'petB';
insert into petCspatool (id, name, ax, ay, px, py, psqx, psqy, picksound, usesound)
    select id, name, ax, ay, px, py, psqx, psqy, picksound, usesound from grooming_tool_row where pet = 'petC';
insert into blockpetC (id, name, x, y, w, h, percent, ok)
    select id, name, x, y, w, h, percent, 0 from grooming_area_row where pet = 'petC';
insert into petDspatool (id, name, ax, ay, px, py, psqx, psqy, picksound, usesound)
    select id, name, ax, ay, px, py, psqx, psqy, picksound, usesound from grooming_tool_row where pet = 'petD';
insert into blockpetD (id, name, x, y, w, h, percent, ok)
    select id, name, x, y, w, h, percent, 0 from grooming_area_row where pet = 'petD';
